// Host side of the edit controller and the editor: a component handler that
// records what the plug-in tells the host (edits, restarts, dirty flag) and can
// offer a context menu, a plug frame that records resize requests, and a
// context menu that records its popup.
#pragma once

#include <atomic>
#include <vector>

#include "pluginterfaces/gui/iplugview.h"
#include "pluginterfaces/vst/ivstcontextmenu.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"

namespace kzhost {

using namespace Steinberg;

class ContextMenu : public Vst::IContextMenu {
public:
    virtual ~ContextMenu() = default;
    int32 PLUGIN_API getItemCount() override { return 0; }
    tresult PLUGIN_API getItem(int32, Item&, Vst::IContextMenuTarget**) override { return kResultFalse; }
    tresult PLUGIN_API addItem(const Item&, Vst::IContextMenuTarget*) override { return kResultOk; }
    tresult PLUGIN_API removeItem(const Item&, Vst::IContextMenuTarget*) override { return kResultOk; }
    tresult PLUGIN_API popup(UCoord x, UCoord y) override;
    tresult PLUGIN_API queryInterface(const TUID iid, void** obj) override;
    uint32 PLUGIN_API addRef() override { return uint32(++refs); }
    uint32 PLUGIN_API release() override;

    std::atomic<int32> refs{1};
    int32* popups = nullptr;  // counts popups into the handler's record
    UCoord lastX = 0, lastY = 0;
};

struct EditRecord {
    int32 kind;  // 0 begin, 1 perform, 2 end
    Vst::ParamID id;
    Vst::ParamValue value;
};

class ComponentHandler : public Vst::IComponentHandler, public Vst::IComponentHandler2, public Vst::IComponentHandler3 {
public:
    // withMenus: whether the handler answers IComponentHandler3.
    explicit ComponentHandler(bool withMenus = true) : offersMenus(withMenus) {}

    tresult PLUGIN_API beginEdit(Vst::ParamID id) override;
    tresult PLUGIN_API performEdit(Vst::ParamID id, Vst::ParamValue value) override;
    tresult PLUGIN_API endEdit(Vst::ParamID id) override;
    tresult PLUGIN_API restartComponent(int32 flags) override;
    tresult PLUGIN_API setDirty(TBool state) override;
    tresult PLUGIN_API requestOpenEditor(FIDString) override { return kResultFalse; }
    tresult PLUGIN_API startGroupEdit() override { return kResultOk; }
    tresult PLUGIN_API finishGroupEdit() override { return kResultOk; }
    Vst::IContextMenu* PLUGIN_API createContextMenu(IPlugView* view, const Vst::ParamID* paramId) override;

    tresult PLUGIN_API queryInterface(const TUID iid, void** obj) override;
    uint32 PLUGIN_API addRef() override { return uint32(++refs); }
    uint32 PLUGIN_API release() override { return uint32(--refs); }

    bool offersMenus;
    std::atomic<int32> refs{1};
    std::vector<EditRecord> edits;
    std::vector<int32> restarts;
    int32 dirtyCount = 0;
    int32 menusCreated = 0;
    int32 popups = 0;
    Vst::ParamID lastMenuParam = 0;
};

class PlugFrame : public IPlugFrame {
public:
    tresult PLUGIN_API resizeView(IPlugView* view, ViewRect* newSize) override;
    tresult PLUGIN_API queryInterface(const TUID iid, void** obj) override;
    uint32 PLUGIN_API addRef() override { return uint32(++refs); }
    uint32 PLUGIN_API release() override { return uint32(--refs); }

    std::atomic<int32> refs{1};
    int32 resizes = 0;
    ViewRect lastSize;
};

}  // namespace kzhost
