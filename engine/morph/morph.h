// Morph: the recording a sound blends with, its resonant body model, the
// per-voice body player, the four-slot hand-off to the audio side and the
// 24-band spectral shaper that follows the recording's tone track.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

constexpr int kBodyMaxModes = 32;
constexpr int kMorphBands = 24;
constexpr int kStrikeSamples = 6144;
constexpr int kGrainSamples = 8192;
constexpr int kBodySampleBytes = kStrikeSamples + kGrainSamples;  // 14,336
constexpr int kMorphMaxFrames = 1200;
constexpr int kBuiltInRecordingCount = 46;
constexpr int kDefaultRecordingRow = 15;  // "Grand Piano"

// Identity of one model object for the whole process. A voice remembers the
// model it last played by pointer and serial: a freed model's address can be
// reused by a later one, its serial never. Copies get a fresh serial.
struct BodySerial {
    uint64_t value;
    BodySerial() noexcept;
    BodySerial(const BodySerial&) noexcept : BodySerial() {}
    BodySerial& operator=(const BodySerial&) noexcept;
};

// One note of a recorded instrument: up to 32 decaying modes, a spectral
// envelope, a struck transient and a grain source. Immutable once it has been
// handed to an engine (shared as a pointer to const).
struct BodyModel {
    int32_t modeCount = 0;      // 0: no body
    float sustainShare = 0.0f;  // > 0.5: tonal (driven) body
    float strikeLevel = 0.0f;
    float grainLevel = 0.0f;
    float grainPeakTime = 0.0f;  // s
    float grainDecay = 0.0f;     // s, 60 dB after the peak
    float modeRatio[kBodyMaxModes] = {};
    float modeAmp[kBodyMaxModes] = {};
    float modeDecay[kBodyMaxModes] = {};  // s, 60 dB
    float f0 = 0.0f;                      // Hz of the recorded note
    float envelopeDb[kMorphBands] = {};   // dB at the 24 band centres
    float gain[2] = {1.0f, 1.0f};         // [0] strike path, [1] exciter path
    // Strike (0..6143) then grain source (6144..14335), 8-bit mu-law at 22,050 Hz.
    uint8_t samples[kBodySampleBytes] = {};
    BodySerial serial;

    const uint8_t* strike() const { return samples; }
    const uint8_t* grain() const { return samples + kStrikeSamples; }

    // Sets gain from an exciter run and a strike run of measureBodyResponse.
    void calibrate();
};

using BodyModelPtr = std::shared_ptr<const BodyModel>;

// A recording prepared for the morph.
struct MorphSource {
    char name[40] = {};
    int32_t frameCount = 0;     // 10 ms frames, at most 1,200
    std::vector<uint8_t> tone;  // frameCount x 24, frame-major; 0 silence, else (b - 192) / 4 dB
    BodyModelPtr body;
};

// What the audio side reads of a recording: levels in log2 amplitude units.
struct MorphSlot {
    int32_t frameCount = 0;
    std::vector<float> bandLevels;   // one per tone byte
    std::vector<float> frameLevels;  // one per frame
    BodyModelPtr body;
};

struct BodyGrain {
    float pos = 0.0f;
    float step = 1.0f;
    float pan = 0.5f;
    float gain = 1.0f;
    int32_t remaining = 0;
    int32_t length = 1;
    int32_t delay = 0;
};

// Plays the morph body at a voice's pitch. One per voice, touched by one
// thread at a time; never owns the model.
struct alignas(16) BodyVoice {
    float modeRe[kBodyMaxModes] = {};
    float modeIm[kBodyMaxModes] = {};
    float poleCos[kBodyMaxModes] = {};
    float poleSin[kBodyMaxModes] = {};
    float drive[kBodyMaxModes] = {};
    float kickIm[kBodyMaxModes] = {};
    float kickRe[kBodyMaxModes] = {};
    float outLeft[kBodyMaxModes] = {};
    float outRight[kBodyMaxModes] = {};
    float envGain[kBodyMaxModes] = {};
    float lastPitch = 1.0f;
    float lastTone = 99.0f;
    float cachedTone = 0.0f;
    float cachedStrike = -1.0f;
    float jitter[kBodyMaxModes] = {};
    float cachedPitch = -1.0f;
    float cachedDecayCap = 0.0f;
    float level = 0.0f;
    float strikePos = 6142.0f;
    float strikeStep = 0.5f;
    float strikeLpCoef = 1.0f;
    float strikeLp = 0.0f;
    float age = 99.0f;
    float sustainLevel = 0.0f;
    int32_t kickLeft = 0;
    int32_t kickLength = 0;
    int32_t nextGrain = 0;
    bool dirty = true;
    BodyGrain grains[4];
    float strikeDecay[kBodyMaxModes] = {};  // mode decays after the strike blend, per model and strike
    // Per model, made when the voice is dirty: the kick phase's cosine and sine, and the
    // envelope level at each mode's recorded frequency.
    float kickCos[kBodyMaxModes] = {};
    float kickSin[kBodyMaxModes] = {};
    float envThere[kBodyMaxModes] = {};
    const BodyModel* model = nullptr;  // last model rendered, compared only
    uint64_t modelSerial = 0;          // its serial, guards against address reuse

    // What a voice clears at every note start, before start().
    void clearForNote();
    void start(const BodyModel& m, float strength, uint32_t& rng, double sampleRate);
    void render(const BodyModel& m, const float* excitation, float* left, float* right,
                int32_t frames, float pitchHz, double sampleRate, float outputGain, float strike,
                float grainAmount, float drive, float decayCap, float toneShift, uint32_t& rng);
    void update(const BodyModel& m, float pitchHz, double sampleRate, float decayCap,
                float toneShift, float strike);
    void retune(const BodyModel& m, float pitchHz, float toneShift);
};

// The mu-law decode table, built once on first use.
void buildMuLawTable(float* table) noexcept;
const float* muLawTable() noexcept;
uint8_t muLawEncode(float x);

// Offline simulation of a model (exciter run or strike run); returns the power
// measure and writes the output peak.
double measureBodyResponse(const BodyModel& model, bool strikeRun, float& peak);

// The body of a recording that came without one: the built-in body of its name,
// else a harmonic body fitted from its band levels.
BodyModelPtr bodyForRecording(const MorphSource& source);

// Cursor over a byte blob, used by the state reader.
struct ByteReader {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
    size_t remaining() const { return pos <= size ? size - pos : 0; }
};

// Reads count little-endian floats; false when fewer bytes remain (nothing
// read) or any value lies outside min..max (NaN fails; the bytes are consumed).
bool readCheckedFloats(ByteReader& reader, float* values, int32_t count, float min, float max);

// Built-in recordings.
struct BuiltInRecordingRow {
    const char* name;
    int32_t keyFrameCount;
    int32_t reserved;        // always 0
    const char* packedTone;  // keyFrameCount x 24 characters
};
struct BuiltInBodyRow {
    int32_t modeCount;
    float sustainShare, strikeLevel, grainLevel, grainPeakTime, grainDecay, f0;
    const float* modeData;  // ratios, amplitudes, decays (+ 24 envelope dB for tonal rows)
    const char* packedSamples;  // 17,920 characters, base 85
};
extern const BuiltInRecordingRow kBuiltInRecordings[kBuiltInRecordingCount];
extern const BuiltInBodyRow kBuiltInBodies[kBuiltInRecordingCount];
extern const char kToneAlphabet[];    // one level per character
extern const char kSampleAlphabet[];  // 85 digits

// Level byte of one packed tone character (0 for a character not in the alphabet).
uint8_t unpackToneLevel(char c);
// 14,336 sample bytes from 17,920 base-85 characters; false on a bad character.
bool unpackSampleBytes(const char* packed, uint8_t* out);

MorphSource builtInRecording(int row);
BodyModelPtr builtInBodyModel(int row);
// A fresh, uncached model of a row (what the cache stores on first use).
std::shared_ptr<BodyModel> buildBuiltInBody(int row);
// Row whose cached model is this very object, -1 when none. Looks only at
// models already built, so it never builds one.
int builtInBodyIndex(const BodyModel* model);
// Number of built-in models built so far in this process.
int builtInBodiesBuilt();
// Row of a built-in recording by exact name, -1 when none.
int builtInRecordingRow(const char* name);

// Slot levels from a recording's tone bytes.
void fillMorphSlot(MorphSlot& slot, const MorphSource& source);

// The audio side's pick-up at the start of a render chunk: returns the slot
// index it may read until the next pick-up.
inline int acknowledgeMorphSlot(std::atomic<int32_t>& published, std::atomic<int32_t>& inUse) {
    int32_t d;
    do {
        d = published.load();
        inUse.exchange(d);
    } while (published.load() != d);
    return d;
}

// Installs a recording into anything holding the engine's morph members
// (morphSourceLock, morphSource, morphSlots[4], morphSlotPublished,
// morphSlotInUse). Never blocks the audio side: the slot filled is one it
// neither reads nor may pick up next.
template <class Holder>
void installMorphSource(Holder& h, const MorphSource& source) {
    std::lock_guard<std::mutex> guard(h.morphSourceLock);
    h.morphSource = source;
    const int32_t published = h.morphSlotPublished.load();
    const int32_t inUse = h.morphSlotInUse.load();
    int slot = 0;
    while (slot == published || slot == inUse) ++slot;
    fillMorphSlot(h.morphSlots[slot], source);
    h.morphSlotPublished.exchange(slot);
}

// Clears the recording and the four slots (engine reset of the sound / teardown).
template <class Holder>
void clearMorphSource(Holder& h) {
    std::lock_guard<std::mutex> guard(h.morphSourceLock);
    h.morphSource = MorphSource{};
    for (auto& s : h.morphSlots) s = MorphSlot{};
    h.morphSlotPublished.store(0);
    h.morphSlotInUse.store(0);
}

// Band centre b in Hz (90 Hz .. 11 kHz, log spaced).
double morphBandCentre(int band);

struct ShaperGrain {
    float remaining = 0.0f;
    float duration = 0.05f;
    float positionOffset = 0.0f;
    float levelOffset = 0.0f;
};

// The shaper's smoothing constants and the block length, rate and smoothing time
// they were made for (NaN rate and time: none yet).
struct ShaperConstants {
    int32_t frames = 0;
    float rate = __builtin_nanf("");
    float tauMs = __builtin_nanf("");
    float amountK = 0.0f, meterK = 0.0f, gainK = 0.0f, smoothK = 0.0f;
};

// Follows the recording's tone track with 24 peaking bells on the summed voices.
struct alignas(16) MorphShaper {
    ShaperGrain grains[kMorphBands][2];
    uint32_t rng = 77;
    float sampleRate = 44100.0f;
    float amount = 0.0f;
    float fade = 0.0f;
    float toneShift = 99.0f;
    std::atomic<float> playhead{0.0f};
    double position = 0.0;
    uint8_t retrigger = 0;
    uint8_t prepared = 0;
    float inverse[kMorphBands][kMorphBands] = {};
    float bandState[kMorphBands][2][2] = {};
    float bandCoeffs[kMorphBands][4] = {};  // a1, a2, a3, mix
    float centres[kMorphBands] = {};
    float targets[kMorphBands] = {};
    float pipe[2] = {};
    float dryPrev[2] = {};
    float meters[6] = {};  // dryDc, dryLow, wetDc, wetLow, dryPower, wetPower
    float gainTarget = 0.0f;
    float gain = 0.0f;
    ShaperConstants constants;
    // Bands the solver drives at this rate: at low rates the top centres
    // crowd under 0.44 fs and are left flat.
    int32_t solvedBands = kMorphBands;

    void prepare();
    void process(float* left, float* right, int32_t frames, const MorphSlot& slot, int mode,
                 float amountIn, float speed, float toneShiftIn, float smooth, float grain);
    // Playback memory cleared by an engine reset and a sample-rate change.
    void clearPlayback();
    // A new note restarts the playback of the recording.
    void restart() {
        position = 0.0;
        retrigger = 1;
    }
};

}  // namespace engine
