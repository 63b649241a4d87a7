// A small fixture for the editor's tests: an editor over the logging host and
// an in-memory window, with a fixed clock and fresh settings.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/synth.h"
#include "panel/driver/fake_panel_host.h"
#include "panel/panel_impl.h"
#include "platform/memory/memory_panel.h"
#include "platform/memory/memory_services.h"
#include "platform/services.h"

inline std::unique_ptr<PanelWindow> makeMemoryPanelWindow(void*, int32_t w, int32_t h, PanelEvents* events) {
    return std::make_unique<MemoryPanelWindow>(w, h, events);
}

class PanelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        memory_services::reset();
        memory_services::setDpiPercent(100);
        memory_services::setTickCount(now);
        resetPanelProcessState();
        setPanelWindowFactory(makeMemoryPanelWindow);
        host = std::make_unique<FakePanelHost>();
        host->kind = kind;
        if (kind == FakeHostKind::Standalone) host->hostTempo = 120.0;
        panel = static_cast<PanelImpl*>(createPanel(nullptr, host.get()));
        host->log.clear();
    }
    void TearDown() override {
        if (panel) panel->close();
        panel = nullptr;
        host.reset();
        setPanelWindowFactory(nullptr);
        resetPanelProcessState();
        memory_services::reset();
    }
    MemoryPanelWindow& window() { return *static_cast<MemoryPanelWindow*>(panel->window); }
    engine::Synth& synth() { return *panel->synth; }
    void advance(uint32_t ms) {
        now += ms;
        memory_services::setTickCount(now);
    }
    void setNow(uint32_t ms) {
        now = ms;
        memory_services::setTickCount(now);
    }
    std::vector<std::string> takeLog() {
        std::vector<std::string> log = host->log;
        host->log.clear();
        return log;
    }

    FakeHostKind kind = FakeHostKind::Plugin;
    uint32_t now = 100000;
    std::unique_ptr<FakePanelHost> host;
    PanelImpl* panel = nullptr;
};

// The paint pass of these builds draws nothing and never touches the graphics
// object; tests hand it this stand-in.
inline Gdiplus::Graphics& noGraphics() {
    static char placeholder[16];
    return *reinterpret_cast<Gdiplus::Graphics*>(placeholder);
}
