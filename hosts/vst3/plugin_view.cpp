// The editor in a VST 3 host: the view that holds the panel inside the host's
// window, and Plugin as the panel's host (edits to the host, dirty flag, frame
// size, the host's parameter menu, on-screen keyboard notes).
#include <cstring>
#include <new>

#include "hosts/vst3/plugin.h"
#include "pluginterfaces/gui/iplugview.h"
#include "pluginterfaces/vst/ivstcontextmenu.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// Puts the editor panel into the host's window and carries what the user does there back to the
// engine, the controller and the host. createView hands out a View, attached creates the panel
// with the plug-in as its host, and removed or the destructor closes it. Edits run from beginEdit
// through performEdit to endEdit, while resizing and the parameter menu reach the host through
// currentView, a plain pointer that the view's destructor clears.
bool isHwnd(FIDString type)
{
    return type && std::strcmp(type, kPlatformTypeHWND) == 0;
}

ViewRect editorRect()
{
    return ViewRect(0, 0, windowWidth(), windowHeight(false));
}

}  // namespace

// ---- the view ---------------------------------------------------------------------

Plugin::View::View(Plugin* owner) : plugin(owner)
{
    // Keeps the plug-in alive as long as the view exists; the destructor gives this reference back
    // last, after its final use of currentView.
    plugin->addRef();
    const ViewRect r = editorRect();
    setRect(r);
}

Plugin::View::~View()
{
    if (panel) {
        // The member is cleared before close(), so code that comes back to this view during the
        // close finds no panel. After removed() the destructor has nothing left to close.
        Panel* p = panel;
        panel = nullptr;
        p->close();
    }
    // A newer view may have taken the slot, so it is emptied only while it still points here.
    if (plugin->currentView == this)
        plugin->currentView = nullptr;
    plugin->release();
}

tresult PLUGIN_API Plugin::View::isPlatformTypeSupported(FIDString type)
{
    return isHwnd(type) ? kResultTrue : kResultFalse;
}

tresult PLUGIN_API Plugin::View::attached(void* parent, FIDString type)
{
    if (!isHwnd(type) || panel)
        return kResultFalse;
    try {
        panel = createPanel(parent, plugin);
    } catch (const std::bad_alloc&) {
        panel = nullptr;
        return kOutOfMemory;
    } catch (...) {
        panel = nullptr;
        return kInternalError;
    }
    if (!panel)
        return kResultFalse;
    return CPluginView::attached(parent, type);
}

tresult PLUGIN_API Plugin::View::removed()
{
    if (panel) {
        Panel* p = panel;
        panel = nullptr;
        p->close();
    }
    return CPluginView::removed();
}

tresult PLUGIN_API Plugin::View::getSize(ViewRect* size)
{
    if (!size)
        return kInvalidArgument;
    *size = editorRect();
    return kResultOk;
}

IPlugView* PLUGIN_API Plugin::createView(FIDString name)
{
    if (!name || std::strcmp(name, ViewType::kEditor) != 0)
        return nullptr;
    try {
        View* view = new View(this);
        currentView = view;
        return view;
    } catch (...) {
        return nullptr;
    }
}

// ---- the panel's host ------------------------------------------------------------------

void Plugin::beginEdit(int32_t param)
{
    EditController::beginEdit(ParamID(param));
}

void Plugin::performEdit(int32_t param, float normalized)
{
    // Clamps to 0..1: 1.5 becomes 1, -0.2 becomes 0, and NaN fails the first comparison and
    // becomes 0 as well.
    const float v = normalized >= 0.0f ? (normalized <= 1.0f ? normalized : 1.0f) : 0.0f;
    // The unsigned compare also turns away negative indices: -1 becomes 4294967295, so the array
    // is not touched.
    if (uint32_t(param) <= uint32_t(engine::kParamCount - 1))
        engine.params[param].store(v);
    setParamNormalized(ParamID(param), v);
    EditController::performEdit(ParamID(param), v);
}

void Plugin::endEdit(int32_t param)
{
    EditController::endEdit(ParamID(param));
}

void Plugin::stateChanged()
{
    if (componentHandler2)
        componentHandler2->setDirty(true);
}

void Plugin::resizeEditor(int32_t width, int32_t height)
{
    if (!currentView || !currentView->frame())
        return;
    ViewRect r(0, 0, width, height);
    currentView->frame()->resizeView(currentView, &r);
}

bool Plugin::showParameterMenu(int32_t param, PanelWindow* /*window*/, int32_t x, int32_t y)
{
    if (!componentHandler || !currentView)
        return false;
    // A successful query hands over a counted reference, which is released below whether or not a
    // menu was created.
    IComponentHandler3* handler = nullptr;
    if (componentHandler->queryInterface(IComponentHandler3::iid, reinterpret_cast<void**>(&handler)) != kResultOk ||
        !handler)
        return false;
    ParamID id = ParamID(param);
    IContextMenu* menu = handler->createContextMenu(currentView, &id);
    bool shown = false;
    if (menu) {
        shown = menu->popup(x, y) == kResultOk;
        menu->release();
    }
    handler->release();
    return shown;
}

void Plugin::playNote(int32_t note, float velocity)
{
    std::lock_guard<std::recursive_mutex> lock(engineLock);
    if (velocity > 0.0f) {
        noteOn(kPanelNoteChannel, note, -1, velocity, 0.0f);
        return;
    }
    // Note 60 clears bit 28 of word 1 (60 >> 5 and 60 & 31); the atomic AND leaves the other keys'
    // bits alone.
    if (note >= 0 && note <= 127)
        engine.heldKeys[note >> 5].fetch_and(~(1u << (note & 31)));
    // Matching the panel's own channel keeps the same key played from elsewhere sounding.
    for (int32_t i = 0; i < engine::kMaxVoices; ++i) {
        if (noteSlots[i].active && noteSlots[i].channel == kPanelNoteChannel && noteSlots[i].key == note) {
            releaseSlot(i);
            return;
        }
    }
}
