// Command line, parameter settings and the offline render of kz-render.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
struct Synth;
}

namespace kzrender {

struct NoteEvent {
    int key = 60;          // MIDI note 0..127
    double start = 0.0;    // seconds
    double length = -1.0;  // seconds; < 0: held until half a second before the end
    float velocity = 0.78f;  // 0..1
};

struct ParamSetting {
    int index = 0;
    float normalized = 0.0f;
};

struct RenderJob {
    std::string out;
    double rate = 48000.0;
    double seconds = 2.0;
    int block = 512;
    bool multicore = false;
    std::vector<NoteEvent> notes;      // empty: one note 60 from 0 until half a second before the end
    std::vector<ParamSetting> settings;
    std::string recording;  // a built-in morph recording by name; empty keeps the engine's own
    std::string stateIn;   // a state blob loaded before the settings and the notes
    std::string stateOut;  // where the sound's state blob is written after the render
    std::string presetName;  // a factory preset by exact name, applied after the state
    std::string presetFile;  // a preset file loaded after the state, before the factory preset
    bool listPresets = false;
    bool help = false;
};

// Parses the arguments after the program name. Returns an empty string on success, else a
// sentence naming the bad argument.
std::string parseArguments(const std::vector<std::string>& args, RenderJob& job);

// Parses one "NAME=VALUE" of --set: the full parameter name and a plain value in its unit,
// or for a choice parameter the choice's text or index.
std::string parseSetting(const std::string& text, ParamSetting& out);

// Parses one KEY[@START][+LENGTH][:VELOCITY] of --note.
std::string parseNote(const std::string& text, NoteEvent& out);

// Reads a state blob file (at most 64 MiB, far more than any blob). Only a regular file is
// read (a FIFO nobody writes would hang the tool). Empty on success, else why it could not
// be read.
std::string readStateFile(const std::string& path, std::vector<uint8_t>& out);

// Loads the job's sound into the engine: the state file, then the preset file, then the
// factory preset as the editor applies it. Empty on success, else why it was refused.
std::string loadSound(engine::Synth& synth, const RenderJob& job);

// The output files must be regular files or new ones, and none may name another: empty
// when they are fine, else why not.
std::string checkOutputs(const RenderJob& job);

// One tab-separated line per factory row: row, kind, group or "-", played or sequence,
// name, tag text.
std::string factoryPresetListing();

// The usage text.
const char* usageText();

// Frames the job renders.
int64_t totalFrames(const RenderJob& job);

// The job's notes, or the default note when it has none.
std::vector<NoteEvent> notesToPlay(const RenderJob& job);

// Note starts and ends in frames, in the order they are carried out; `note` indexes
// notesToPlay. Notes that start at or after the end are left out, and so are ends at or
// after the end (the note is still held when the render stops).
struct ScheduledEvent {
    int64_t frame;
    bool on;
    int note;
};
std::vector<ScheduledEvent> scheduleNotes(const RenderJob& job);

struct RenderResult {
    std::vector<float> left, right;
};

// Receives the render block by block; false stops the render.
using BlockSink = std::function<bool(const float* left, const float* right, int32_t frames)>;

// Renders the job with the given engine (which the caller built and loaded): sample rate,
// multicore, settings, recording, then the notes, started and released at their exact
// frames. Blocks go to the sink as they are rendered; false when the sink stopped it.
bool renderJob(engine::Synth& synth, const RenderJob& job, const BlockSink& sink);
// The same render held in memory.
RenderResult renderJob(engine::Synth& synth, const RenderJob& job);

struct ChannelStats {
    double peak = 0.0;
    double rms = 0.0;
};
ChannelStats measureChannel(const std::vector<float>& samples);

// Peak and RMS gathered block by block.
struct ChannelMeter {
    double peak = 0.0;
    double sum = 0.0;
    uint64_t count = 0;
    void add(const float* samples, int32_t frames);
    ChannelStats stats() const;
};

// A value typed for --set that lies within half a unit in the last place of one of the
// parameter's stored 32-bit ends is that end.
double snapToRangeEnds(double value, float min, float max);

}  // namespace kzrender
