// The class factory: hands the host the factory record, the class list in its
// three forms, and new instances. No exception leaves a call.
#include "hosts/vst3/plugin_factory.h"

#include <cstring>
#include <new>

#include "pluginterfaces/base/ustring.h"

namespace Steinberg {

// Keeps a reference-counted list of class records and serves it to the host: the host counts the
// classes, reads their information by index and then creates an instance by class id. Classes have
// to be registered before the host enumerates them, since indices are positions in the list. The
// object starts with one reference, which belongs to whoever constructed it, and deletes itself
// when the last one is released.
CPluginFactory::CPluginFactory(const PFactoryInfo& info) : factoryInfo(info) {}

// Clears the process-wide pointer only while it still names this object, so a factory that has
// since taken its place is not forgotten. With the slot cleared, the next GetPluginFactory call
// builds a new factory instead of handing out a dead one.
CPluginFactory::~CPluginFactory()
{
    if (ownerSlot && *ownerSlot == this)
        *ownerSlot = nullptr;
}

// Takes copies of the record and the function pointer; context is kept as a bare pointer and must
// stay valid as long as instances can be created. Duplicate class ids are not refused, and
// createInstance then uses the first one registered.
bool CPluginFactory::registerClass(const PClassInfo2& info, CreateFunction create, void* context)
{
    if (!create)
        return false;
    try {
        classes.push_back(Entry{info, create, context});
        return true;
    } catch (...) {
        return false;
    }
}

// Compares the raw bytes of the id, as createInstance does.
bool CPluginFactory::isRegistered(const TUID cid) const
{
    for (const Entry& e : classes)
        if (std::memcmp(e.info.cid, cid, sizeof(TUID)) == 0)
            return true;
    return false;
}

tresult PLUGIN_API CPluginFactory::queryInterface(const TUID iid, void** obj)
{
    if (!obj)
        return kInvalidArgument;
    // One pointer serves all four ids because the factory interfaces derive from one another in a
    // single line. The reference added here belongs to the caller.
    if (FUnknownPrivate::iidEqual(iid, IPluginFactory3::iid) || FUnknownPrivate::iidEqual(iid, IPluginFactory2::iid) ||
        FUnknownPrivate::iidEqual(iid, IPluginFactory::iid) || FUnknownPrivate::iidEqual(iid, FUnknown::iid)) {
        addRef();
        *obj = static_cast<IPluginFactory3*>(this);
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

uint32 PLUGIN_API CPluginFactory::addRef()
{
    return uint32(FUnknownPrivate::atomicAdd(refCount, 1));
}

uint32 PLUGIN_API CPluginFactory::release()
{
    // atomicAdd returns the count after the change, so exactly one caller sees zero. The result is
    // kept in a local because refCount is gone once the object is deleted.
    const int32 left = FUnknownPrivate::atomicAdd(refCount, -1);
    if (left == 0) {
        delete this;
        return 0;
    }
    return uint32(left);
}

tresult PLUGIN_API CPluginFactory::getFactoryInfo(PFactoryInfo* info)
{
    if (!info)
        return kInvalidArgument;
    *info = factoryInfo;
    return kResultOk;
}

int32 PLUGIN_API CPluginFactory::countClasses()
{
    return int32(classes.size());
}

// Turns a host index into a record, or null when it is out of range. The pointer goes into the
// vector and is valid only until the next registration.
const CPluginFactory::Entry* CPluginFactory::entryAt(int32 index) const
{
    if (index < 0 || index >= int32(classes.size()))
        return nullptr;
    return &classes[size_t(index)];
}

tresult PLUGIN_API CPluginFactory::getClassInfo(int32 index, PClassInfo* info)
{
    const Entry* e = entryAt(index);
    if (!info)
        return kInvalidArgument;
    if (!e)
        return kInvalidArgument;
    *info = PClassInfo();
    // The basic form carries only these four fields of the stored record; the id is binary, so it
    // is copied by bytes and not as a string.
    std::memcpy(info->cid, e->info.cid, sizeof(TUID));
    info->cardinality = e->info.cardinality;
    std::memcpy(info->category, e->info.category, sizeof(info->category));
    std::memcpy(info->name, e->info.name, sizeof(info->name));
    return kResultOk;
}

tresult PLUGIN_API CPluginFactory::getClassInfo2(int32 index, PClassInfo2* info)
{
    const Entry* e = entryAt(index);
    if (!info || !e)
        return kInvalidArgument;
    *info = e->info;
    return kResultOk;
}

tresult PLUGIN_API CPluginFactory::getClassInfoUnicode(int32 index, PClassInfoW* info)
{
    const Entry* e = entryAt(index);
    if (!info || !e)
        return kInvalidArgument;
    *info = PClassInfoW();
    std::memcpy(info->cid, e->info.cid, sizeof(TUID));
    info->cardinality = e->info.cardinality;
    std::memcpy(info->category, e->info.category, sizeof(info->category));
    // The name, vendor and version texts are widened to 16-bit characters here, while category and
    // subCategories stay 8-bit in this form too and are copied as they are.
    UString(info->name, PClassInfo::kNameSize).fromAscii(e->info.name);
    info->classFlags = e->info.classFlags;
    std::memcpy(info->subCategories, e->info.subCategories, sizeof(info->subCategories));
    UString(info->vendor, PClassInfo2::kVendorSize).fromAscii(e->info.vendor);
    UString(info->version, PClassInfo2::kVersionSize).fromAscii(e->info.version);
    UString(info->sdkVersion, PClassInfo2::kVersionSize).fromAscii(e->info.sdkVersion);
    return kResultOk;
}

tresult PLUGIN_API CPluginFactory::createInstance(FIDString cid, FIDString iid, void** obj)
{
    if (!obj)
        return kInvalidArgument;
    *obj = nullptr;
    if (!cid || !iid)
        return kInvalidArgument;
    for (const Entry& e : classes) {
        // cid has a string type but points to the raw bytes of a TUID, which may contain zeros, so
        // string comparison would not do.
        if (std::memcmp(e.info.cid, cid, sizeof(TUID)) != 0)
            continue;
        FUnknown* instance = nullptr;
        try {
            instance = e.create(e.context);
        } catch (const std::bad_alloc&) {
            return kOutOfMemory;
        } catch (...) {
            return kInternalError;
        }
        // createPluginInstance catches its own exceptions and returns null, so a failed
        // construction normally arrives here and not in the handlers above.
        if (!instance)
            return kOutOfMemory;
        const tresult r = instance->queryInterface(iid, obj);
        // Drops the reference the instance was created with. After a successful query the host's
        // reference keeps it alive; after a failed one this call destroys it.
        instance->release();
        if (r != kResultOk)
            *obj = nullptr;
        return r;
    }
    return kNoInterface;
}

tresult PLUGIN_API CPluginFactory::setHostContext(FUnknown* /*context*/)
{
    return kNotImplemented;
}

}  // namespace Steinberg
