// An editor over a logging host and a scripted window, with a scratch Documents folder:
// the fixture of the library's editor commands.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/synth.h"
#include "panel/driver/fake_panel_host.h"
#include "panel/panel_impl.h"
#include "platform/memory/memory_panel.h"
#include "platform/services.h"
#include "scratch_library.h"

inline std::unique_ptr<PanelWindow> makeScriptedWindow(void*, int32_t w, int32_t h, PanelEvents* events) {
    return std::make_unique<MemoryPanelWindow>(w, h, events);
}

class LibraryPanel : public ScratchLibrary {
protected:
    void SetUp() override {
        ScratchLibrary::SetUp();
        // Process-wide panel state would carry over from an earlier test, so it is reset before
        // the panel is created and again after it is gone.
        resetPanelProcessState();
        setPanelWindowFactory(makeScriptedWindow);
        host = std::make_unique<FakePanelHost>();
        // The panel gets a bare pointer while the fixture owns the host, so TearDown closes the
        // panel before it frees the host.
        panel = static_cast<PanelImpl*>(createPanel(nullptr, host.get()));
        host->log.clear();
    }
    void TearDown() override {
        if (panel) panel->close();
        panel = nullptr;
        host.reset();
        setPanelWindowFactory(nullptr);
        resetPanelProcessState();
        ScratchLibrary::TearDown();
    }
    // The cast holds because the factory set in SetUp makes only MemoryPanelWindow objects.
    MemoryPanelWindow& window() { return *static_cast<MemoryPanelWindow*>(panel->window); }
    engine::Synth& synth() { return *panel->synth; }
    std::string soundName() { return std::string(synth().name, strnlen(synth().name, 32)); }
    void setSoundName(const std::string& name) {
        // strncpy writes bytes 0 to 30 at most; this clearing is what guarantees the terminator at
        // byte 31.
        std::memset(synth().name, 0, 32);
        std::strncpy(synth().name, name.c_str(), 31);
    }
    std::vector<std::string> takeLog() {
        std::vector<std::string> log = host->log;
        host->log.clear();
        return log;
    }
    // Types into the open one-line entry and presses Enter.
    void type(const std::wstring& text) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(window().entryOpen);
        window().finishEntry(text, true);
    }
    // Unlike takeLog() this clears nothing, so the list grows over the whole test.
    std::vector<std::wstring> messages() { return window().messages; }

    std::unique_ptr<FakePanelHost> host;
    PanelImpl* panel = nullptr;
};
