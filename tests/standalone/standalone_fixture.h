// An App at 48 kHz with fresh in-memory settings and a scratch state folder, for the
// native tests of the standalone's host logic.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

#include "hosts/standalone/app.h"
#include "hosts/standalone/system_stand_in.h"
#include "platform/memory/memory_services.h"

class StandaloneTest : public ::testing::Test {
protected:
    void SetUp() override {
        memory_services::reset();
        folder = std::filesystem::temp_directory_path() /
                 ("kz-standalone-" + std::to_string(processId()) + "-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        standin::setStateFolder(folder.string());
        standin::setAudioOutputs({}, L"");
        standin::audioStarts().clear();
        standin::setFailingMidiInputs({});
        standin::closedMidiInputs().clear();
        standin::setSeconds(100.0);
        app = std::make_unique<App>();
        app->prepareEngine(48000.0);
    }
    void TearDown() override {
        app.reset();
        std::filesystem::remove_all(folder);
    }

    // Two runs of the tests at once (two build trees) get folders of their own.
    static long processId() {
#ifdef _WIN32
        return long(_getpid());
#else
        return long(getpid());
#endif
    }

    bool sounds(int voice) const { return app->engine.voices[voice].active != 0; }
    bool held(int note) const { return (app->engine.heldKeys[note >> 5].load() >> (note & 31)) & 1u; }
    void midi(uint32_t status, uint32_t d1, uint32_t d2) { app->handleMidi(packMidi(status, d1, d2)); }
    std::filesystem::path stateFile() const { return folder / "Standalone.state"; }

    std::filesystem::path folder;
    std::unique_ptr<App> app;
};
