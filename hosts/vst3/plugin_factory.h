// The module's class factory on the SDK's IPluginFactory3: the factory record and
// a list of classes, each with its information and the function that creates it.
#pragma once

#include <vector>

#include "pluginterfaces/base/ipluginbase.h"

namespace Steinberg {

class CPluginFactory : public IPluginFactory3 {
public:
    using CreateFunction = FUnknown* (*)(void* context);

    explicit CPluginFactory(const PFactoryInfo& info);
    virtual ~CPluginFactory();
    CPluginFactory(const CPluginFactory&) = delete;
    CPluginFactory& operator=(const CPluginFactory&) = delete;

    // Adds a class; false when the list cannot grow.
    bool registerClass(const PClassInfo2& info, CreateFunction create, void* context = nullptr);
    bool isRegistered(const TUID cid) const;
    uint32 referenceCount() const { return uint32(refCount); }
    // A pointer that the factory clears when it is destroyed (the module's
    // process-wide factory pointer).
    void setOwnerSlot(CPluginFactory** slot) { ownerSlot = slot; }

    tresult PLUGIN_API queryInterface(const TUID iid, void** obj) override;
    uint32 PLUGIN_API addRef() override;
    uint32 PLUGIN_API release() override;

    tresult PLUGIN_API getFactoryInfo(PFactoryInfo* info) override;
    int32 PLUGIN_API countClasses() override;
    tresult PLUGIN_API getClassInfo(int32 index, PClassInfo* info) override;
    tresult PLUGIN_API createInstance(FIDString cid, FIDString iid, void** obj) override;
    tresult PLUGIN_API getClassInfo2(int32 index, PClassInfo2* info) override;
    tresult PLUGIN_API getClassInfoUnicode(int32 index, PClassInfoW* info) override;
    tresult PLUGIN_API setHostContext(FUnknown* context) override;

private:
    struct Entry {
        PClassInfo2 info;
        CreateFunction create;
        void* context;
    };
    const Entry* entryAt(int32 index) const;

    int32 refCount = 1;
    CPluginFactory** ownerSlot = nullptr;
    PFactoryInfo factoryInfo;
    std::vector<Entry> classes;
};

}  // namespace Steinberg
