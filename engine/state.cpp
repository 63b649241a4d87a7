// Engine state blob: writer and reader.
//
// The reader works in two stages. First the whole blob is parsed and checked
// into a staging record, without touching the engine: every length is checked
// before it is read, counts are bounded before anything is allocated, values
// are repaired or clamped, and the morph body is built (or fitted) here.
// Only when that succeeds is the staged sound applied to the engine, so a
// refused blob leaves the engine exactly as it was.
#include "engine/state.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/synth.h"

namespace engine {

namespace {

float clamp01(float v) {
    if (std::isnan(v)) return 0.0f;
    return std::min(std::max(v, 0.0f), 1.0f);
}

// Envelope-time normalization of a time in ms (0..60,000 ms).
float envelopeTimeNormalized(double ms) {
    ms = std::min(std::max(ms, 0.0), 60000.0);
    return static_cast<float>(std::min(std::log(1.0 + ms / 1.0504) / 10.9529, 1.0));
}

uint32_t stepWordAsStored(uint32_t word) {
    const uint32_t velocity = (word >> 16) & 0xFFu;
    const uint32_t note = std::min<uint32_t>(std::max<uint32_t>((word >> 8) & 0xFFu, 40u), 88u);
    return velocity << 16 | note << 8 | (word & 3u);
}

// ---- reading helpers over the bounds-checked cursor --------------------------

bool readU32(ByteReader& r, uint32_t& out) {
    if (r.remaining() < 4) return false;
    const uint8_t* p = r.data + r.pos;
    out = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
          static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    r.pos += 4;
    return true;
}

bool readF32(ByteReader& r, float& out) {
    uint32_t u;
    if (!readU32(r, u)) return false;
    std::memcpy(&out, &u, 4);
    return true;
}

bool readBytes(ByteReader& r, void* out, size_t n) {
    if (r.remaining() < n) return false;
    if (n) std::memcpy(out, r.data + r.pos, n);
    r.pos += n;
    return true;
}

// ---- writing helpers --------------------------------------------------------

struct Writer {
    std::vector<uint8_t>& out;
    void u32(uint32_t v) {
        const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                              static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
        out.insert(out.end(), b, b + 4);
    }
    void i32(int32_t v) { u32(static_cast<uint32_t>(v)); }
    void f32(float v) {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        u32(u);
    }
    void f32s(const float* v, int32_t n) {
        for (int32_t i = 0; i < n; ++i) f32(v[i]);
    }
    void i16(int16_t v) {
        const uint16_t u = static_cast<uint16_t>(v);
        out.push_back(static_cast<uint8_t>(u));
        out.push_back(static_cast<uint8_t>(u >> 8));
    }
    void bytes(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        out.insert(out.end(), b, b + n);
    }
};

void writeWave(Writer& w, DrawnWave& wave) {
    float samples[kStateWaveSamples];
    const bool on = wave.on.load() != 0;
    wave.copySamples(samples);
    w.u32(on ? 1u : 0u);
    for (float s : samples) w.i16(quantizeWaveSample(s));
}

void writeCustomBody(Writer& w, const BodyModel& b) {
    const int32_t g = std::min(std::max(b.modeCount, 0), kStateMaxModes);
    w.i32(g);
    w.f32(b.sustainShare);
    w.f32(b.strikeLevel);
    w.f32(b.grainLevel);
    w.f32(b.grainPeakTime);
    w.f32(b.grainDecay);
    w.f32(b.f0);
    w.f32s(b.envelopeDb, kStateEnvelopeBands);
    w.f32s(b.modeRatio, g);
    w.f32s(b.modeAmp, g);
    w.f32s(b.modeDecay, g);
    w.bytes(b.samples, kStateBodySampleBytes);
}

// ---- the staged sound ---------------------------------------------------------

struct StagedWave {
    bool on = false;
    float samples[kStateWaveSamples];
};

struct StagedState {
    uint32_t count = 0;
    uint32_t flags = 0;
    char name[kStateNameBytes];
    float params[kParamCount];
    StagedWave waves[3];
    uint32_t steps[kStateStepCount];
    int32_t stepCount = 0;
    std::array<uint8_t, 7> order{};
    bool hasRecording = false;  // a valid recording with frames: install it
    MorphSource recording;
};

// Drawn wave block: u32 on, 512 x i16. A block cut short switches the wave
// off and consumes nothing, so the blocks after it are read from there.
void parseWave(ByteReader& r, StagedWave& wave) {
    wave.on = false;
    uint32_t on = 0;
    if (r.remaining() < static_cast<size_t>(kStateWaveBytes)) return;
    readU32(r, on);
    const uint8_t* p = r.data + r.pos;
    for (int i = 0; i < kStateWaveSamples; ++i) {
        const int16_t s = static_cast<int16_t>(static_cast<uint16_t>(p[2 * i]) |
                                               static_cast<uint16_t>(p[2 * i + 1]) << 8);
        wave.samples[i] = static_cast<float>(s) / 32767.0f;
    }
    r.pos += 2u * kStateWaveSamples;
    wave.on = on != 0;
}

// Custom body: every field checked against the range a sane body keeps; any
// failure gives null.
// The body of a recording that has no resonant modes: the engine plays none.
std::shared_ptr<BodyModel> emptyBody() {
    auto m = std::make_shared<BodyModel>();
    m->grainPeakTime = 0.01f;
    m->grainDecay = 0.3f;
    m->f0 = 261.6f;
    return m;
}

std::shared_ptr<BodyModel> parseCustomBody(ByteReader& r) {
    uint32_t raw = 0;
    if (!readU32(r, raw)) return nullptr;
    const int32_t g = static_cast<int32_t>(raw);
    if (g < 1 || g > kStateMaxModes) return nullptr;
    auto body = std::make_shared<BodyModel>();
    bool ok = readCheckedFloats(r, &body->sustainShare, 1, 0.0f, 1.0f) &&
              readCheckedFloats(r, &body->strikeLevel, 1, 0.0f, 4.0f) &&
              readCheckedFloats(r, &body->grainLevel, 1, 0.0f, 4.0f) &&
              readCheckedFloats(r, &body->grainPeakTime, 1, 0.0f, 4.0f) &&
              readCheckedFloats(r, &body->grainDecay, 1, 0.01f, 60.0f) &&
              readCheckedFloats(r, &body->f0, 1, 10.0f, 20000.0f) &&
              readCheckedFloats(r, body->envelopeDb, kStateEnvelopeBands, -90.0f, 20.0f) &&
              readCheckedFloats(r, body->modeRatio, g, 0.01f, 100.0f) &&
              readCheckedFloats(r, body->modeAmp, g, 0.0f, 1.01f) &&
              readCheckedFloats(r, body->modeDecay, g, 0.001f, 60.0f) &&
              readBytes(r, body->samples, kStateBodySampleBytes);
    if (!ok) return nullptr;
    body->modeCount = g;
    body->calibrate();
    return body;
}

// Parses and checks the whole blob. false: refused (nothing staged matters).
bool parseState(const uint8_t* data, size_t size, StagedState& st) {
    if (!data || size < static_cast<size_t>(kStateHeaderBytes)) return false;
    if (std::memcmp(data, kStateMagic, 4) != 0) return false;
    ByteReader r;
    r.data = data;
    r.size = size;
    r.pos = 4;
    uint32_t version = 0;
    readU32(r, version);  // any version reads the same way
    readU32(r, st.count);
    readU32(r, st.flags);
    if (st.count > kStateMaxCount) return false;
    if (r.remaining() < static_cast<size_t>(kStateNameBytes) + 4u * st.count) return false;

    readBytes(r, st.name, kStateNameBytes);
    st.name[kStateNameBytes - 1] = 0;

    const int32_t count = static_cast<int32_t>(st.count);
    for (int32_t i = 0; i < count; ++i) {
        float v = 0.0f;
        readF32(r, v);
        if (i < kParamCount) st.params[i] = v;  // values of later versions are skipped
    }
    for (int32_t i = 0; i < kParamCount; ++i) {
        // A value the blob does not hold starts from the default and goes
        // through the same conversion as a stored one.
        const float v = i < count ? st.params[i] : defaultNormalized(i);
        st.params[i] = std::isfinite(v) ? clamp01(convertLegacyValue(count, i, v))
                                        : defaultNormalized(i);
    }
    const bool old = count < kStateFirstMorphBodyCount;
    if (old) {
        // Sounds from before the morph body keep it silent.
        st.params[pid::MorphBody] = 0.0f;
        st.params[pid::MorphStrike] = 0.0f;
        st.params[pid::MorphGrain] = 0.0f;
    }

    parseWave(r, st.waves[0]);
    parseWave(r, st.waves[1]);

    st.stepCount = 0;
    while (st.stepCount < kStateStepCount && readU32(r, st.steps[st.stepCount])) {
        st.steps[st.stepCount] = stepWordAsStored(st.steps[st.stepCount]);
        ++st.stepCount;
    }

    // Recording block: name, frames (at most 1,200), band bytes. A failure
    // leaves the block invalid and the read position where it happened.
    MorphSource& rec = st.recording;
    bool recordingValid = false;
    uint32_t frames = 0;
    if (readBytes(r, rec.name, sizeof rec.name) && readU32(r, frames) &&
        frames <= static_cast<uint32_t>(kStateMaxFrames) &&
        r.remaining() >= static_cast<size_t>(kStateBandsPerFrame) * frames) {
        rec.name[sizeof rec.name - 1] = 0;
        rec.frameCount = static_cast<int32_t>(frames);
        rec.tone.assign(r.data + r.pos, r.data + r.pos + kStateBandsPerFrame * frames);
        r.pos += static_cast<size_t>(kStateBandsPerFrame) * frames;
        recordingValid = true;
    }

    // Effect order: six bytes before the EQ existed.
    const int32_t orderBytes = old ? 6 : 7;
    uint8_t stored[7] = {};
    if (readBytes(r, stored, static_cast<size_t>(orderBytes))) {
        st.order = normalizeEffectOrder(stored, orderBytes);
    } else {
        st.order = {0, 1, 2, 3, 4, 6, 5};
    }

    parseWave(r, st.waves[2]);

    st.hasRecording = recordingValid && frames > 0;
    if (st.hasRecording) {
        uint32_t kind = 0;
        if (readU32(r, kind)) {
            if (kind == static_cast<uint32_t>(kStateBodyKindCustom)) {
                rec.body = parseCustomBody(r);
            } else if (kind == static_cast<uint32_t>(kStateBodyKindEmpty)) {
                rec.body = emptyBody();
            } else if (kind >= static_cast<uint32_t>(kStateBodyKindBuiltIn) &&
                       kind < static_cast<uint32_t>(kStateBodyKindBuiltIn + kStateBuiltInBodies)) {
                rec.body = builtInBodyModel(static_cast<int>(kind) - kStateBodyKindBuiltIn);
            }
        }
        if (!rec.body) rec.body = bodyForRecording(rec);
    }
    return true;
}

// Switches a wave off so that its oscillator plays the default wave again, as
// in a freshly built engine. Clearing only the on flag would leave the last
// drawn tables playing.
void switchWaveOff(DrawnWave& wave) {
    if (wave.published.load() >= 0) {
        float ramp[kStateWaveSamples];
        fillDefaultRamp(ramp);
        wave.set(ramp);
    } else {
        std::lock_guard<std::mutex> guard(wave.lock);
        fillDefaultRamp(wave.samples);
    }
    wave.on.store(0);
}

void applyWave(DrawnWave& wave, const StagedWave& staged) {
    if (staged.on)
        wave.set(staged.samples);
    else
        switchWaveOff(wave);
}

}  // namespace

// ---- shared helpers ------------------------------------------------------------

float convertLegacyCurve(int32_t index, float value) {
    const double v = clamp01(value);
    switch (index) {
        case pid::FilterType:
            return static_cast<float>(std::min(std::round(v * 10.0), 14.0) / 14.0);
        case pid::FilterAttack:
        case pid::AmpAttack:
            return envelopeTimeNormalized(std::pow(10000.0, v));
        case pid::FilterDecay:
        case pid::FilterRelease:
        case pid::AmpDecay:
        case pid::AmpRelease:
            return envelopeTimeNormalized(2.0 * std::pow(5000.0, v));
        case pid::DistortionType:
            return static_cast<float>(std::round(v * 2.0) / 17.0);
        case pid::DelayTime:
            return static_cast<float>(std::round(v * 7.0) / 8.0);
        case pid::CompLowCrossover: {
            const double f = std::min(std::max(40.0 * std::pow(20.0, v), 20.0), 2000.0);
            return static_cast<float>(std::log(f / 20.0) / 4.6051702);
        }
        case pid::CompHighCrossover: {
            const double f = std::min(std::max(800.0 * std::pow(15.0, v), 200.0), 18000.0);
            return static_cast<float>(std::log(f / 200.0) / 4.4998097);
        }
        default:
            return value;
    }
}

float convertLegacyValue(int32_t count, int32_t index, float value) {
    if (count < kParamCount && index == pid::ModWheelTarget) return 1.0f;  // Vibrato
    if (count <= 125) return convertLegacyCurve(index, value);
    if (count <= 178 && index == pid::FilterType)  // then 11 types
        return static_cast<float>(std::round(clamp01(value) * 10.0) / 14.0);
    if (count <= 178 && index == pid::DistortionType)  // then 12 types
        return static_cast<float>(std::round(clamp01(value) * 11.0) / 17.0);
    return value;
}

std::array<uint8_t, 7> normalizeEffectOrder(const uint8_t* ids, int32_t count) {
    std::array<uint8_t, 7> out{};
    int32_t n = 0;
    bool seen[7] = {};
    for (int32_t i = 0; ids && i < count && n < 7; ++i) {
        const uint8_t id = ids[i];
        if (id > 6 || seen[id]) continue;
        seen[id] = true;
        out[n++] = id;
    }
    for (uint8_t k = 0; k < 7; ++k) {
        if (seen[k]) continue;
        seen[k] = true;
        if (k == 6 && n > 0 && out[n - 1] == 5) {
            out[n] = 5;
            out[n - 1] = 6;
        } else {
            out[n] = k;
        }
        ++n;
    }
    return out;
}

int16_t quantizeWaveSample(float x) {
    if (std::isnan(x)) return 32767;
    const float c = std::min(std::max(x, -1.0f), 1.0f);
    return static_cast<int16_t>(std::lround(c * 32767.0f));
}

// ---- writer ---------------------------------------------------------------------

std::vector<uint8_t> Synth::writeState(const Synth& constSynth) {
    // The locks of the waves and of the recording are taken for reading only.
    Synth& synth = const_cast<Synth&>(constSynth);

    char recName[kStateRecordingNameBytes];
    std::vector<uint8_t> tone;
    int32_t frames = 0;
    BodyModelPtr body;
    {
        std::lock_guard<std::mutex> guard(synth.morphSourceLock);
        const MorphSource& src = synth.morphSource;
        std::memcpy(recName, src.name, sizeof recName);
        frames = std::max(0, std::min(src.frameCount, kStateMaxFrames));
        frames = std::min(frames, static_cast<int32_t>(src.tone.size() / kStateBandsPerFrame));
        tone.assign(src.tone.begin(), src.tone.begin() + frames * kStateBandsPerFrame);
        body = src.body;
    }

    int32_t bodyKind = kStateBodyKindNone;
    if (body) {
        bodyKind = body->modeCount >= 1 ? kStateBodyKindCustom : kStateBodyKindEmpty;
        const int builtIn = builtInBodyIndex(body.get());
        if (builtIn >= 0) bodyKind = kStateBodyKindBuiltIn + builtIn;
    }

    std::vector<uint8_t> out;
    out.reserve(stateBlobBytes(frames) +
                (bodyKind == kStateBodyKindCustom ? customBodyBytes(body->modeCount) : 0));
    Writer w{out};
    w.bytes(kStateMagic, 4);
    w.u32(kStateVersion);
    w.u32(static_cast<uint32_t>(kParamCount));
    const uint32_t flags = (synth.multiCore ? kStateFlagMultiCore : 0u) |
                           (synth.pitchEnvFollowsFilterEnv.load() ? kStateFlagPitchEnvFollowsFilterEnv : 0u) |
                           (synth.mapControllerKnobs.load() ? kStateFlagMapControllerKnobs : 0u);
    w.u32(flags);
    w.bytes(synth.name, kStateNameBytes);
    for (int i = 0; i < kParamCount; ++i) w.f32(synth.params[i].load());

    writeWave(w, synth.drawnWaves[0]);
    writeWave(w, synth.drawnWaves[1]);

    for (int i = 0; i < kStateStepCount; ++i) w.u32(stepWordAsStored(synth.steps[i].load()));

    w.bytes(recName, sizeof recName);
    w.u32(static_cast<uint32_t>(frames));
    w.bytes(tone.data(), tone.size());

    const uint32_t order = synth.fx.order.load();
    for (int k = 0; k < kStateEffectCount; ++k) out.push_back(static_cast<uint8_t>((order >> (4 * k)) & 0xFu));

    writeWave(w, synth.drawnWaves[2]);

    w.u32(static_cast<uint32_t>(bodyKind));
    if (bodyKind == kStateBodyKindCustom) writeCustomBody(w, *body);
    return out;
}

// ---- reader ---------------------------------------------------------------------

bool Synth::readState(Synth& synth, const uint8_t* data, size_t size, int32_t* multiCoreOut,
                      uint8_t* knobsOut) {
    auto st = std::make_unique<StagedState>();
    if (!parseState(data, size, *st)) return false;

    // Apply, in the order the editor and the audio side expect.
    std::memcpy(synth.name, st->name, kStateNameBytes);
    for (int i = 0; i < kParamCount; ++i) synth.params[i].store(st->params[i]);
    applyWave(synth.drawnWaves[0], st->waves[0]);
    applyWave(synth.drawnWaves[1], st->waves[1]);
    for (int i = 0; i < st->stepCount; ++i) synth.steps[i].store(st->steps[i]);
    synth.setEffectOrder(st->order.data());
    applyWave(synth.drawnWaves[2], st->waves[2]);
    if (st->hasRecording) synth.setMorphSource(st->recording);

    const bool followsFilter = st->count < static_cast<uint32_t>(kStateFirstMorphBodyCount) ||
                               (st->flags & kStateFlagPitchEnvFollowsFilterEnv) != 0;
    synth.pitchEnvFollowsFilterEnv.store(followsFilter ? 1 : 0);
    if (multiCoreOut) *multiCoreOut = (st->flags & kStateFlagMultiCore) ? 1 : 0;
    if (knobsOut) *knobsOut = (st->flags & kStateFlagMapControllerKnobs) ? 1 : 0;
    synth.changeCount.fetch_add(1);
    return true;
}

}  // namespace engine
