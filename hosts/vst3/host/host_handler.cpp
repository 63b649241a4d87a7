// The recording component handler, plug frame and context menu of our hosts.
#include "hosts/vst3/host/host_handler.h"

#include <new>

namespace kzhost {

// Plays the host for a plug-in's controller and editor, answering calls mostly with success and
// recording them in public fields for later inspection. The handler logs edits in call order and
// creates context menus, which report their popups back into the handler's counter. A menu lives
// on the heap and deletes itself at its last release, whereas the handler and frame merely count
// references and belong to whoever made them.
tresult PLUGIN_API ContextMenu::popup(UCoord x, UCoord y)
{
    lastX = x;
    lastY = y;
    // The counter lives in the handler that created the menu, so that handler must still exist at
    // popup.
    if (popups)
        ++*popups;
    return kResultOk;
}

tresult PLUGIN_API ContextMenu::queryInterface(const TUID iid, void** obj)
{
    if (!obj)
        return kInvalidArgument;
    if (FUnknownPrivate::iidEqual(iid, Vst::IContextMenu::iid) || FUnknownPrivate::iidEqual(iid, FUnknown::iid)) {
        addRef();
        *obj = static_cast<Vst::IContextMenu*>(this);
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

uint32 PLUGIN_API ContextMenu::release()
{
    // The count is taken into a local because the object may be gone by the return.
    const int32 left = --refs;
    if (left == 0)
        delete this;
    return uint32(left);
}

tresult PLUGIN_API ComponentHandler::beginEdit(Vst::ParamID id)
{
    // Begin and end carry no value; 0.0 fills the field.
    edits.push_back({0, id, 0.0});
    return kResultOk;
}

tresult PLUGIN_API ComponentHandler::performEdit(Vst::ParamID id, Vst::ParamValue value)
{
    edits.push_back({1, id, value});
    return kResultOk;
}

tresult PLUGIN_API ComponentHandler::endEdit(Vst::ParamID id)
{
    edits.push_back({2, id, 0.0});
    return kResultOk;
}

tresult PLUGIN_API ComponentHandler::restartComponent(int32 flags)
{
    restarts.push_back(flags);
    return kResultOk;
}

tresult PLUGIN_API ComponentHandler::setDirty(TBool state)
{
    // Only calls that set the flag are counted; clearing it does not lower the count.
    if (state)
        ++dirtyCount;
    return kResultOk;
}

// The menu starts with one reference, which passes to the caller, who must release it.
Vst::IContextMenu* PLUGIN_API ComponentHandler::createContextMenu(IPlugView* /*view*/, const Vst::ParamID* paramId)
{
    ++menusCreated;
    // Without a parameter, the id from an earlier call remains.
    if (paramId)
        lastMenuParam = *paramId;
    // A failed allocation yields null rather than an exception crossing the plug-in boundary.
    auto* menu = new (std::nothrow) ContextMenu();
    if (menu)
        menu->popups = &popups;
    return menu;
}

// All three bases derive from FUnknown, so that request is answered through IComponentHandler to
// give one unambiguous pointer. IComponentHandler3 is denied when menus are switched off.
tresult PLUGIN_API ComponentHandler::queryInterface(const TUID iid, void** obj)
{
    if (!obj)
        return kInvalidArgument;
    *obj = nullptr;
    if (FUnknownPrivate::iidEqual(iid, Vst::IComponentHandler::iid) || FUnknownPrivate::iidEqual(iid, FUnknown::iid))
        *obj = static_cast<Vst::IComponentHandler*>(this);
    else if (FUnknownPrivate::iidEqual(iid, Vst::IComponentHandler2::iid))
        *obj = static_cast<Vst::IComponentHandler2*>(this);
    else if (offersMenus && FUnknownPrivate::iidEqual(iid, Vst::IComponentHandler3::iid))
        *obj = static_cast<Vst::IComponentHandler3*>(this);
    if (!*obj)
        return kNoInterface;
    addRef();
    return kResultOk;
}

// Grants the request by calling onSize before returning, so the plug-in is re-entered from within
// its own resizeView call. A null view or size is still counted and answered with success.
tresult PLUGIN_API PlugFrame::resizeView(IPlugView* view, ViewRect* newSize)
{
    ++resizes;
    if (newSize)
        lastSize = *newSize;
    if (view && newSize)
        view->onSize(newSize);
    return kResultOk;
}

tresult PLUGIN_API PlugFrame::queryInterface(const TUID iid, void** obj)
{
    if (!obj)
        return kInvalidArgument;
    if (FUnknownPrivate::iidEqual(iid, IPlugFrame::iid) || FUnknownPrivate::iidEqual(iid, FUnknown::iid)) {
        addRef();
        *obj = static_cast<IPlugFrame*>(this);
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

}  // namespace kzhost
