// A host for driving the editor without a real program around it: it owns (or
// borrows) an engine, logs every call the editor makes and answers with values
// a test or tool sets beforehand.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "panel/panel_host.h"

namespace engine {
struct Synth;
}

enum class FakeHostKind { Plugin, Standalone, FlStudio };

class FakePanelHost final : public PanelHost {
public:
    // Without an engine the host makes its own.
    explicit FakePanelHost(engine::Synth* engine = nullptr);
    ~FakePanelHost() override;

    engine::Synth* synth() override;
    void beginEdit(int32_t param) override;
    // Stores the value (limited to 0..1) into the engine before returning.
    void performEdit(int32_t param, float normalized) override;
    void endEdit(int32_t param) override;
    void stateChanged() override;
    void setMultiCore(bool on) override;
    void resizeEditor(int32_t width, int32_t height) override;
    bool isFlStudio() override;
    bool showParameterMenu(int32_t param, PanelWindow* window, int32_t x, int32_t y) override;
    bool isStandalone() override;
    void appendHostMenu(std::vector<MenuItem>& items) override;
    void onHostMenuCommand(int32_t id) override;
    double tempo() override;
    void setTempo(double bpm) override;
    void playNote(int32_t note, float velocity) override;
    int32_t computerKeyboardBaseNote() override;
    bool midiClockActive() override;

    // One line per call, e.g. "beginEdit 17", "performEdit 17 0.666667"
    // (values as %g), "endEdit 17", "stateChanged".
    std::vector<std::string> log;
    // The questions asked (synth, isFlStudio, isStandalone, tempo,
    // computerKeyboardBaseNote, midiClockActive), kept apart from the actions.
    std::vector<std::string> queries;
    // False: questions are answered without being recorded (no allocation, for
    // measuring the editor's own work).
    bool recordQueries = true;
    // What the host answers.
    FakeHostKind kind = FakeHostKind::Plugin;
    double hostTempo = 0.0;
    bool clockActive = false;
    int32_t keyboardBaseNote = -1;
    bool parameterMenuAnswer = false;
    // The host's items for the settings menu (standalone only).
    std::vector<MenuItem> hostMenuItems;

private:
    std::unique_ptr<engine::Synth> owned;
    engine::Synth* engine = nullptr;
};

// "%g" of a value in the "C" locale whatever the process locale.
std::string formatGeneral(double value);
