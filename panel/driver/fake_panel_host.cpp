// The logging host the editor's tests and developer tools run the editor in.
#include "panel/driver/fake_panel_host.h"

#include <charconv>

#include "engine/synth.h"

// Stands in for a real host by writing what the editor does to log as text lines and answering its
// questions from preset fields. Queries go to a separate list, and only while recordQueries is
// set, so polling does not clutter the log. Most calls are just recorded, but parameter edits and
// the multi-core switch also reach the engine, and a tempo change is kept for later queries.
// Numbers are logged with six significant digits, so 120.0 reads 120.
std::string formatGeneral(double value) {
    char text[64];
    std::to_chars_result r = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    return std::string(text, r.ptr);
}

// A borrowed synth is not deleted here and must outlive this host. With null the host makes its
// own and owns it.
FakePanelHost::FakePanelHost(engine::Synth* borrowed) : engine(borrowed) {
    if (!engine) {
        owned = std::make_unique<engine::Synth>();
        engine = owned.get();
    }
}

FakePanelHost::~FakePanelHost() = default;

engine::Synth* FakePanelHost::synth() {
    if (recordQueries) queries.push_back("synth");
    return engine;
}

void FakePanelHost::beginEdit(int32_t param) { log.push_back("beginEdit " + std::to_string(param)); }

void FakePanelHost::performEdit(int32_t param, float normalized) {
    float v = normalized;
    // Written as a negated test so that NaN becomes 0 as well as negative values.
    if (!(v > 0.0f)) v = 0.0f;
    if (v > 1.0f) v = 1.0f;
    if (param >= 0 && param < engine::kParamCount) engine->params[param].store(v);
    // The log keeps the value as it was passed, before limiting: 1.5 is stored as 1 but logged as
    // 1.5. An edit with an out-of-range index is logged too, though nothing is stored.
    log.push_back("performEdit " + std::to_string(param) + " " + formatGeneral(normalized));
}

void FakePanelHost::endEdit(int32_t param) { log.push_back("endEdit " + std::to_string(param)); }

void FakePanelHost::stateChanged() { log.push_back("stateChanged"); }

void FakePanelHost::setMultiCore(bool on) {
    engine->setMultiCore(on);
    log.push_back(std::string("setMultiCore ") + (on ? "1" : "0"));
}

void FakePanelHost::resizeEditor(int32_t width, int32_t height) {
    log.push_back("resizeEditor " + std::to_string(width) + " " + std::to_string(height));
}

bool FakePanelHost::isFlStudio() {
    if (recordQueries) queries.push_back("isFlStudio");
    return kind == FakeHostKind::FlStudio;
}

// No menu opens; the caller gets the preset answer, and the window pointer is ignored.
bool FakePanelHost::showParameterMenu(int32_t param, PanelWindow*, int32_t x, int32_t y) {
    log.push_back("showParameterMenu " + std::to_string(param) + " " + std::to_string(x) + " " + std::to_string(y));
    return parameterMenuAnswer;
}

bool FakePanelHost::isStandalone() {
    if (recordQueries) queries.push_back("isStandalone");
    return kind == FakeHostKind::Standalone;
}

void FakePanelHost::appendHostMenu(std::vector<MenuItem>& items) {
    log.push_back("appendHostMenu");
    // The preset items go after those already in the list, which are kept.
    items.insert(items.end(), hostMenuItems.begin(), hostMenuItems.end());
}

void FakePanelHost::onHostMenuCommand(int32_t id) { log.push_back("onHostMenuCommand " + std::to_string(id)); }

double FakePanelHost::tempo() {
    if (recordQueries) queries.push_back("tempo");
    return hostTempo;
}

void FakePanelHost::setTempo(double bpm) {
    log.push_back("setTempo " + formatGeneral(bpm));
    // The tempo is stored without limits, so tempo() returns exactly what was set.
    hostTempo = bpm;
}

// The note is only logged; the engine does not play it.
void FakePanelHost::playNote(int32_t note, float velocity) {
    log.push_back("playNote " + std::to_string(note) + " " + formatGeneral(velocity));
}

int32_t FakePanelHost::computerKeyboardBaseNote() {
    if (recordQueries) queries.push_back("computerKeyboardBaseNote");
    return keyboardBaseNote;
}

bool FakePanelHost::midiClockActive() {
    if (recordQueries) queries.push_back("midiClockActive");
    return clockActive;
}
