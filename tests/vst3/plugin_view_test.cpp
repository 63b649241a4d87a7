// The editor view and Plugin as the panel's host: view creation and size,
// attach and removal, the edits the host sees, dirty flag, frame resizes, the
// host's parameter menu and on-screen keyboard notes.
#include <gtest/gtest.h>

#include "engine/params.h"
#include "panel/panel_host.h"
#include "plugin_rig.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

// Drives the plug-in's editor view and its PanelHost calls, with a fresh PluginRig in each test so
// that counts and note slots start from a known state. createView records the view in currentView,
// attaching builds its panel, and resize and menu requests depend on that view. Several calls are
// therefore made both with and without the view, frame or handler they need. The last test follows
// host and panel notes through the same note slots.
TEST(Vst3View, EditorViewOfTheEditorsSize)
{
    PluginRig rig;
    EXPECT_EQ(rig.plugin->createView("other"), nullptr);
    EXPECT_EQ(rig.plugin->createView(nullptr), nullptr);
    EXPECT_EQ(rig.plugin->currentView, nullptr);
    IPlugView* view = rig.plugin->createView("editor");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(rig.plugin->currentView, static_cast<Plugin::View*>(view));
    ViewRect r;
    ASSERT_EQ(view->getSize(&r), kResultOk);
    EXPECT_EQ(r.getWidth(), 1120);
    EXPECT_EQ(r.getHeight(), 672);
    EXPECT_EQ(view->getSize(nullptr), kInvalidArgument);
    EXPECT_EQ(view->isPlatformTypeSupported("HWND"), kResultTrue);
    EXPECT_EQ(view->isPlatformTypeSupported("NSView"), kResultFalse);
    EXPECT_EQ(view->isPlatformTypeSupported(nullptr), kResultFalse);
    // The view keeps the plug-in alive.
    EXPECT_EQ(rig.plugin->getRefCount(), 2);
    // createView handed over one reference, so this release destroys the view. The plug-in's count
    // falls from 2 to 1 and currentView is cleared, so later calls cannot follow a dangling
    // pointer.
    view->release();
    EXPECT_EQ(rig.plugin->currentView, nullptr);
    EXPECT_EQ(rig.plugin->getRefCount(), 1);
}

TEST(Vst3View, AttachOnceWithHwndAndRemove)
{
    PluginRig rig;
    IPlugView* view = rig.plugin->createView("editor");
    auto* v = static_cast<Plugin::View*>(view);
    // The address of a local int serves as the parent window, so attaching needs no real HWND
    // here.
    int parent = 0;
    EXPECT_EQ(view->attached(&parent, "NSView"), kResultFalse);
    EXPECT_EQ(v->panel, nullptr);
    ASSERT_EQ(view->attached(&parent, "HWND"), kResultOk);
    ASSERT_NE(v->panel, nullptr);
    Panel* first = v->panel;
    // A second attach is refused and must keep the existing panel, which is why its pointer was
    // saved in first.
    EXPECT_EQ(view->attached(&parent, "HWND"), kResultFalse);
    EXPECT_EQ(v->panel, first);
    EXPECT_EQ(view->removed(), kResultOk);
    EXPECT_EQ(v->panel, nullptr);
    // Attached again after removal, and destroyed while attached.
    ASSERT_EQ(view->attached(&parent, "HWND"), kResultOk);
    // No removed() comes first, so destroying the view must cope with a live panel and still clear
    // currentView.
    view->release();
    EXPECT_EQ(rig.plugin->currentView, nullptr);
}

TEST(Vst3View, ResizeGoesThroughTheFrameOfTheCurrentView)
{
    PluginRig rig;
    kzhost::PlugFrame frame;
    rig.plugin->resizeEditor(800, 600);  // no view: nothing
    IPlugView* view = rig.plugin->createView("editor");
    rig.plugin->resizeEditor(800, 600);  // no frame: nothing
    view->setFrame(&frame);
    rig.plugin->resizeEditor(1400, 840);
    // A count of 1 also proves that the two 800 x 600 requests, made before the view and then
    // before its frame existed, were dropped and not held back for later.
    EXPECT_EQ(frame.resizes, 1);
    EXPECT_EQ(frame.lastSize.getWidth(), 1400);
    EXPECT_EQ(frame.lastSize.getHeight(), 840);
    view->setFrame(nullptr);
    view->release();
    rig.plugin->resizeEditor(800, 600);
    EXPECT_EQ(frame.resizes, 1);
}

TEST(Vst3View, EditsReachTheEngineAndTheHost)
{
    PluginRig rig;
    PanelHost* host = rig.plugin;
    EXPECT_EQ(host->synth(), &rig.plugin->engine);
    EXPECT_FALSE(host->isFlStudio());
    EXPECT_FALSE(host->isStandalone());
    EXPECT_EQ(host->tempo(), 0.0);
    EXPECT_EQ(host->computerKeyboardBaseNote(), -1);
    EXPECT_FALSE(host->midiClockActive());
    // Emptied so that the three entries checked below are exactly begin (kind 0), perform (1) and
    // end (2), in that order.
    rig.handler.edits.clear();
    host->beginEdit(engine::pid::FilterCutoff);
    host->performEdit(engine::pid::FilterCutoff, 0.25f);
    host->endEdit(engine::pid::FilterCutoff);
    EXPECT_FLOAT_EQ(rig.plugin->engine.params[engine::pid::FilterCutoff].load(), 0.25f);
    EXPECT_DOUBLE_EQ(rig.plugin->getParamNormalized(engine::pid::FilterCutoff), 0.25);
    ASSERT_EQ(rig.handler.edits.size(), 3u);
    EXPECT_EQ(rig.handler.edits[0].kind, 0);
    EXPECT_EQ(rig.handler.edits[1].kind, 1);
    EXPECT_DOUBLE_EQ(rig.handler.edits[1].value, 0.25);
    EXPECT_EQ(rig.handler.edits[2].kind, 2);
    // Out-of-range ids and values never write outside the engine's parameters.
    host->performEdit(-1, 0.5f);
    host->performEdit(185, 0.5f);
    // The value is clamped to the normalised range, so 4.0 is stored as 1.0.
    host->performEdit(engine::pid::Osc1Level, 4.0f);
    EXPECT_FLOAT_EQ(rig.plugin->engine.params[engine::pid::Osc1Level].load(), 1.0f);
    // Compared as a difference, because earlier edits may already have raised the count.
    const int32_t dirty = rig.handler.dirtyCount;
    host->stateChanged();
    EXPECT_EQ(rig.handler.dirtyCount, dirty + 1);
    const int32_t changes = rig.plugin->engine.changeCount.load();
    host->setMultiCore(false);
    EXPECT_EQ(rig.plugin->engine.multiCore, 0);
    EXPECT_EQ(rig.plugin->engine.changeCount.load(), changes + 1);
}

TEST(Vst3View, ParameterMenuFromTheHostWhenItOffersOne)
{
    PluginRig rig;
    int parentWindow = 0;
    EXPECT_FALSE(rig.plugin->showParameterMenu(17, nullptr, 10, 20));  // no view
    IPlugView* view = rig.plugin->createView("editor");
    ASSERT_EQ(view->attached(&parentWindow, "HWND"), kResultOk);
    EXPECT_TRUE(rig.plugin->showParameterMenu(17, nullptr, 10, 20));
    EXPECT_EQ(rig.handler.menusCreated, 1);
    EXPECT_EQ(rig.handler.lastMenuParam, 17u);
    EXPECT_EQ(rig.handler.popups, 1);
    // Built with false, this handler offers no context menu, so the request returns false and the
    // caller can tell that no host menu appeared.
    kzhost::ComponentHandler plain(false);
    rig.plugin->setComponentHandler(&plain);
    EXPECT_FALSE(rig.plugin->showParameterMenu(17, nullptr, 10, 20));
    EXPECT_EQ(plain.menusCreated, 0);
    rig.plugin->setComponentHandler(nullptr);
    EXPECT_FALSE(rig.plugin->showParameterMenu(17, nullptr, 10, 20));
    view->removed();
    view->release();
    // Puts the rig's own handler back so that its teardown does not run with null; plain, declared
    // after rig, is destroyed first.
    rig.plugin->setComponentHandler(&rig.handler);
}

TEST(Vst3View, OnScreenKeyAndHostKeyAreTwoNotes)
{
    PluginRig rig;
    rig.noteOn(0, 60);
    rig.process(64);
    // The on-screen key is stored on channel 16, one above MIDI's 0..15, so a host note of the
    // same pitch cannot match it.
    rig.plugin->playNote(60, 0.9f);
    EXPECT_EQ(rig.soundingVoices(), 2);
    EXPECT_EQ(rig.plugin->noteSlots[1].channel, 16);
    EXPECT_EQ(rig.plugin->noteSlots[1].noteId, -1);
    // A host note off on channel 0 with id -1 releases only the host's note.
    rig.noteOff(0, 60);
    rig.process(64);
    EXPECT_FALSE(rig.plugin->noteSlots[0].active);
    EXPECT_TRUE(rig.plugin->noteSlots[1].active);
    // The host's new note lands in slot 2, not in slot 0 that its first note has just left.
    rig.noteOn(0, 60);
    rig.process(64);
    // Velocity 0 is the key going up: it ends slot 1 and releases voice 1, which shares the slot's
    // index.
    rig.plugin->playNote(60, 0.0f);
    EXPECT_FALSE(rig.plugin->noteSlots[1].active);
    EXPECT_TRUE(rig.plugin->engine.voices[1].released);
    // The host's second note (on the next free voice) still holds.
    EXPECT_EQ(rig.plugin->noteSlots[2].channel, 0);
    EXPECT_TRUE(rig.plugin->noteSlots[2].active);
    // Keys outside 0..127 touch no held-key bit.
    rig.plugin->playNote(-5, 0.0f);
    rig.plugin->playNote(300, 0.0f);
}
