// The built-in recordings: unpacking a table row into a MorphSource and the
// process-wide cache that builds each body model once.
#include <cstdlib>
#include <cstring>

#include "engine/morph/morph.h"
#include "engine/morph/packing.h"

namespace engine {

// The asserts below compare only array sizes, so a changed or reordered character has to be
// carried by hand between these copies and the strings in packing.h.
const char kToneAlphabet[] = "!#$%&'()*+,-./0123456789:;<=>@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_`abcdefghijklmnopqrstuvwxyz{|}~";
const char kSampleAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*&<>()[]{}@%$#_";
static_assert(sizeof(kToneAlphabet) == sizeof(packing::kToneChars));
static_assert(sizeof(kSampleAlphabet) == sizeof(packing::kSampleChars));

namespace {

// Reverse lookup from character to digit. -1 marks a character outside the alphabet; the largest
// digits, 90 and 84, fit in int8_t.
struct Digits {
    int8_t tone[256];
    int8_t sample[256];
    Digits() {
        std::memset(tone, -1, sizeof tone);
        std::memset(sample, -1, sizeof sample);
        for (int i = 0; i < packing::kToneSteps; ++i)
            tone[static_cast<uint8_t>(packing::kToneChars[i])] = static_cast<int8_t>(i);
        for (int i = 0; i < packing::kSampleBase; ++i)
            sample[static_cast<uint8_t>(packing::kSampleChars[i])] = static_cast<int8_t>(i);
    }
};

// The tables are built on the first call; the language makes that initialisation thread-safe.
const Digits& digits() {
    static const Digits d;
    return d;
}

// The mutex guards the slots. A null slot means that the row's model has not been built, or was
// dropped at exit.
struct BodyCache {
    std::mutex mutex;
    BodyModelPtr models[kBuiltInRecordingCount];
};

// Never destroyed: the exit handler drops the models, the mutex stays usable
// for any late caller.
BodyCache& builtInBodyCache() {
    static BodyCache* c = new BodyCache;
    return *c;
}

// Drops only the cache's own references, so a model still held elsewhere lives on.
void releaseCache() {
    BodyCache& c = builtInBodyCache();
    std::lock_guard<std::mutex> guard(c.mutex);
    for (auto& m : c.models) m.reset();
}

std::once_flag gExitOnce;

}  // namespace

// Does not touch the cache or its lock, so builtInBodyModel can call it while holding the mutex.
// An out-of-range row gives null.
std::shared_ptr<BodyModel> buildBuiltInBody(int row) {
    if (row < 0 || row >= kBuiltInRecordingCount) return {};
    const BuiltInBodyRow& r = kBuiltInBodies[row];
    auto m = std::make_shared<BodyModel>();
    m->gain[0] = m->gain[1] = 1.0f;
    const int n = r.modeCount;
    m->modeCount = n;
    m->sustainShare = r.sustainShare;
    m->strikeLevel = r.strikeLevel;
    m->grainLevel = r.grainLevel;
    m->grainPeakTime = r.grainPeakTime;
    m->grainDecay = r.grainDecay;
    m->f0 = r.f0;
    // modeData holds n ratios, then n amplitudes, then n decays: with n = 3 they start at indices
    // 0, 3 and 6.
    for (int i = 0; i < n; ++i) {
        m->modeRatio[i] = r.modeData[i];
        m->modeAmp[i] = r.modeData[n + i];
        m->modeDecay[i] = r.modeData[2 * n + i];
    }
    // Only rows with a share of exactly 1 have the band envelope read, from just behind the decays
    // (index 9 for n = 3).
    if (r.sustainShare == 1.0f)
        for (int k = 0; k < kMorphBands; ++k) m->envelopeDb[k] = r.modeData[3 * n + k];
    unpackSampleBytes(r.packedSamples, m->samples);
    // Runs last, once the modes and samples are in place.
    if (m->modeCount > 0) m->calibrate();
    return m;
}

// An unknown character has digit -1, which becomes level 0, silence. '#' is index 1 and gives 38;
// '~' is index 90 and gives 216.
uint8_t unpackToneLevel(char c) {
    const int k = digits().tone[static_cast<uint8_t>(c)];
    return static_cast<uint8_t>(packing::toneLevelOfIndex(k));
}

// Reads five characters for every four bytes written: "00001" gives 0, 0, 0, 1. A bad character
// counts as digit 0 and decoding goes on, so out is filled even when the result is false.
bool unpackSampleBytes(const char* packed, uint8_t* out) {
    const Digits& d = digits();
    bool ok = true;
    for (int w = 0; w < kBodySampleBytes / 4; ++w) {
        uint64_t v = 0;
        for (int i = 0; i < 5; ++i) {
            int digit = d.sample[static_cast<uint8_t>(packed[w * 5 + i])];
            if (digit < 0) {
                ok = false;
                digit = 0;
            }
            v = v * 85 + static_cast<uint64_t>(digit);
        }
        // Five digits reach 85^5 - 1 = 4437053124, beyond 32 bits, so such a group is rejected and
        // written as zeros.
        if (v > 0xFFFFFFFFull) {
            ok = false;
            v = 0;
        }
        out[w * 4 + 0] = static_cast<uint8_t>(v >> 24);
        out[w * 4 + 1] = static_cast<uint8_t>(v >> 16);
        out[w * 4 + 2] = static_cast<uint8_t>(v >> 8);
        out[w * 4 + 3] = static_cast<uint8_t>(v);
    }
    return ok;
}

int builtInRecordingRow(const char* name) {
    if (!name) return -1;
    for (int i = 0; i < kBuiltInRecordingCount; ++i)
        if (std::strcmp(kBuiltInRecordings[i].name, name) == 0) return i;
    return -1;
}

// Stored key frames become the even frames, with one averaged frame between neighbours: 3 keys
// give 5 frames. An out-of-range row returns a default source.
MorphSource builtInRecording(int row) {
    MorphSource s;
    if (row < 0 || row >= kBuiltInRecordingCount) return s;
    const BuiltInRecordingRow& r = kBuiltInRecordings[row];
    std::strncpy(s.name, r.name, 39);
    // strncpy leaves no terminator when the name fills all 39 characters.
    s.name[39] = 0;
    const int keys = r.keyFrameCount;
    s.frameCount = 2 * keys - 1;
    s.tone.resize(static_cast<size_t>(s.frameCount) * kMorphBands);
    for (int j = 0; j < s.frameCount; ++j)
        for (int k = 0; k < kMorphBands; ++k) {
            uint8_t v;
            if (j % 2 == 0) {
                v = unpackToneLevel(r.packedTone[(j / 2) * 24 + k]);
            } else {
                // The last frame is even, so the right-hand key exists for each odd frame. Levels
                // 38 and 40 average to 39.
                const int a = unpackToneLevel(r.packedTone[((j - 1) / 2) * 24 + k]);
                const int b = unpackToneLevel(r.packedTone[((j + 1) / 2) * 24 + k]);
                v = static_cast<uint8_t>((a + b) / 2);
            }
            s.tone[j * 24 + k] = v;
        }
    s.body = builtInBodyModel(row);
    return s;
}

// The lock is held through the build, so simultaneous callers get one shared model instead of
// building two.
BodyModelPtr builtInBodyModel(int row) {
    std::call_once(gExitOnce, [] { std::atexit(releaseCache); });
    BodyCache& c = builtInBodyCache();
    std::lock_guard<std::mutex> guard(c.mutex);
    if (row < 0 || row >= kBuiltInRecordingCount) return {};
    if (!c.models[row]) c.models[row] = buildBuiltInBody(row);
    return c.models[row];
}

// Compares addresses, not contents: an equal model built outside the cache gives -1.
int builtInBodyIndex(const BodyModel* model) {
    if (!model) return -1;
    BodyCache& c = builtInBodyCache();
    std::lock_guard<std::mutex> guard(c.mutex);
    for (int i = 0; i < kBuiltInRecordingCount; ++i)
        if (c.models[i].get() == model) return i;
    return -1;
}

int builtInBodiesBuilt() {
    BodyCache& c = builtInBodyCache();
    std::lock_guard<std::mutex> guard(c.mutex);
    int n = 0;
    for (auto& m : c.models) n += m ? 1 : 0;
    return n;
}

}  // namespace engine
