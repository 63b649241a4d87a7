/*
 * Checks the saved-sound format from both sides: the small conversion functions first, then whole
 * blobs through Synth::writeState and Synth::readState. One sound is built twice, through the
 * engine's setters and by hand as bytes, so that writer and reader are each held to the layout and
 * not merely to each other. The other tests take such a blob, cut, patch or extend it at fixed
 * offsets and look at what the engine holds afterwards. Those offsets assume 185 values, which
 * puts wave A at 788 and the tone bytes at 2952; the blocks after the tone move by 24 bytes per
 * frame. Reading hands the multicore and knob flags to the caller, so a test that compares
 * rewritten blobs must copy them over first.
 */
#include "engine/state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/synth.h"
#include "tests/support/test_allocator.h"
#include "tests/engine/state_test_support.h"

namespace engine {
namespace {

using state_test::Blob;
using state_test::EngineSnapshot;
using state_test::makeCustomBody;
using state_test::snapshot;

std::unique_ptr<Synth> newSynth() { return std::make_unique<Synth>(); }

// The default wave, sampled at the middle of 512 equal steps: i = 0 gives -0.998 and i = 511 gives
// 0.998. Dividing by a power of two is exact in float, so tests can compare these samples with ==.
float rampSample(int i) { return (static_cast<float>(i) + 0.5f) / 256.0f - 1.0f; }

// ---- format helpers ------------------------------------------------------------

TEST(StateFormat, WaveSampleQuantisation) {
    struct Case {
        float in;
        int16_t out;
    };
    // The scale is 32767 on both sides, so -32768 is not produced even for minus infinity, and a
    // wave and its inverse stay symmetric.
    const Case cases[] = {
        {0.0f, 0},
        {1.0f, 32767},
        {-1.0f, -32767},
        {2.5f, 32767},
        {-7.0f, -32767},
        {0.5f, 16384},  // 16383.5 rounds away from zero
        {-0.5f, -16384},
        {INFINITY, 32767},
        {-INFINITY, -32767},
        {NAN, 32767},  // a clamp lets NaN through; it is stored as a defined value
    };
    for (const Case& c : cases) EXPECT_EQ(quantizeWaveSample(c.in), c.out) << c.in;
}

TEST(StateFormat, EffectOrderRepair) {
    struct Case {
        std::vector<uint8_t> in;
        std::array<uint8_t, 7> out;
    };
    // The expected orders follow one rule: keep the first appearance of each id 0..6, drop the
    // rest, then append the missing ids 0..5 in ascending order. A missing 6 goes last, or just
    // before the final entry when that entry is 5. So {1, 5} becomes 1, 5, 0, 2, 3, 4 and then 6,
    // while an empty order ends in 6, 5.
    const Case cases[] = {
        {{0, 1, 2, 3, 4, 6, 5}, {0, 1, 2, 3, 4, 6, 5}},
        {{6, 5, 4, 3, 2, 1, 0}, {6, 5, 4, 3, 2, 1, 0}},
        {{3, 3, 9, 0, 1, 2, 5}, {3, 0, 1, 2, 5, 4, 6}},  // 6 last: the last entry is then 4
        {{0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 6, 5}},     // old six-effect order gains the EQ
        {{5, 4, 3, 2, 1, 0}, {5, 4, 3, 2, 1, 0, 6}},
        {{1, 5}, {1, 5, 0, 2, 3, 4, 6}},
        {{5}, {5, 0, 1, 2, 3, 4, 6}},
        {{}, {0, 1, 2, 3, 4, 6, 5}},
        {{255, 7, 200, 8, 9, 10, 11}, {0, 1, 2, 3, 4, 6, 5}},
        {{6, 6, 6, 6, 6, 6, 6}, {6, 0, 1, 2, 3, 4, 5}},
        {{0, 1, 2, 3, 5}, {0, 1, 2, 3, 5, 4, 6}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(normalizeEffectOrder(c.in.data(), static_cast<int32_t>(c.in.size())), c.out);
    }
    // A null pointer counts as an empty order even when the length says 7.
    EXPECT_EQ(normalizeEffectOrder(nullptr, 7), (std::array<uint8_t, 7>{0, 1, 2, 3, 4, 6, 5}));
}

TEST(StateFormat, LegacyCurves) {
    // The present attack curve solved for 100 ms: ln(1 + 95.2) / 10.9529 is about 0.417. The old
    // curve reached 100 ms at 0.5.
    const float attack100ms = std::log(1.0 + 100.0 / 1.0504) / 10.9529;
    struct Case {
        int32_t index;
        float in;
        float out;
    };
    // Two kinds of conversion are listed. Choices are rounded to an index on the old scale and
    // divided by the new one: filter type 0.5 * 10 = 5 becomes 5/14, and 0.04 rounds to 0. Times
    // and crossovers go through their plain value, so the old position may land elsewhere on the
    // new curve. Sustain and cutoff come back unchanged.
    const Case cases[] = {
        {pid::FilterType, 0.5f, 5.0f / 14.0f},
        {pid::FilterType, 1.0f, 10.0f / 14.0f},
        {pid::FilterType, 0.04f, 0.0f},
        {pid::AmpAttack, 0.5f, attack100ms},     // 10000^0.5 = 100 ms
        {pid::FilterAttack, 0.5f, attack100ms},
        {pid::AmpAttack, 0.0f, static_cast<float>(std::log(1.0 + 1.0 / 1.0504) / 10.9529)},
        {pid::AmpRelease, 0.0f, static_cast<float>(std::log(1.0 + 2.0 / 1.0504) / 10.9529)},
        {pid::FilterDecay, 1.0f, static_cast<float>(std::log(1.0 + 10000.0 / 1.0504) / 10.9529)},
        {pid::DistortionType, 1.0f, 2.0f / 17.0f},
        {pid::DistortionType, 0.25f, 1.0f / 17.0f},  // 0.5 rounds away from zero
        {pid::DelayTime, 1.0f, 7.0f / 8.0f},
        {pid::CompLowCrossover, 0.0f, static_cast<float>(std::log(2.0) / 4.6051702)},
        {pid::CompLowCrossover, 1.0f, static_cast<float>(std::log(40.0) / 4.6051702)},
        {pid::CompHighCrossover, 0.0f, static_cast<float>(std::log(4.0) / 4.4998097)},
        {pid::CompHighCrossover, 1.0f, static_cast<float>(std::log(60.0) / 4.4998097)},
        {pid::FilterSustain, 0.3f, 0.3f},
        {pid::AmpSustain, 0.7f, 0.7f},
        {pid::FilterCutoff, 0.42f, 0.42f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(convertLegacyCurve(c.index, c.in), c.out, 1e-6f) << "index " << c.index;
    // Ties the constants in the table to the engine's own parameter curve: if that curve is
    // changed, the converted value no longer means 100 ms and this fails.
    EXPECT_NEAR(convertLegacyCurve(pid::AmpAttack, 0.5f), plainToNormalized(pid::AmpAttack, 100.0f),
                1e-5f);
}

TEST(StateFormat, LegacyValuesByCount) {
    struct Case {
        int32_t count;
        int32_t index;
        float in;
        float out;
    };
    // The value count tells which conversions a blob needs. The mod wheel target is forced to 1 up
    // to 184 values and kept at 185; distortion type is on a scale of 2 at 125 values, on a scale
    // of 11 at 150 and 178, and kept at 179. The attack curve no longer applies at 150, while the
    // filter type is still converted there.
    const Case cases[] = {
        {120, pid::ModWheelTarget, 0.0f, 1.0f},
        {184, pid::ModWheelTarget, 0.0f, 1.0f},
        {185, pid::ModWheelTarget, 0.0f, 0.0f},
        {120, pid::FilterType, 0.5f, 5.0f / 14.0f},
        {125, pid::DistortionType, 1.0f, 2.0f / 17.0f},
        {126, pid::FilterType, 1.0f, 10.0f / 14.0f},
        {150, pid::DistortionType, 1.0f, 11.0f / 17.0f},
        {178, pid::DistortionType, 0.5f, 6.0f / 17.0f},  // 5.5 rounds up
        {179, pid::DistortionType, 0.5f, 0.5f},
        {150, pid::AmpAttack, 0.5f, 0.5f},
        {185, pid::FilterType, 0.5f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(convertLegacyValue(c.count, c.index, c.in), c.out, 1e-6f)
            << "count " << c.count << " index " << c.index;
}

// ---- the golden blob -----------------------------------------------------------

// A sound that uses every block of the format, set up through the engine's
// own entry points.
void buildGoldenSound(Synth& s, std::shared_ptr<BodyModel>* bodyOut = nullptr) {
    std::strncpy(s.name, "Golden Pad", sizeof s.name);
    // Runs 0, 1/96, ... 1 and starts again at i = 97. Neighbouring parameters differ, so a shift
    // by one value is noticed.
    for (int i = 0; i < kParamCount; ++i) s.params[i].store(static_cast<float>(i % 97) / 96.0f);
    float a[512], c[512];
    for (int i = 0; i < 512; ++i) {
        a[i] = std::sin(6.2831853f * i / 512.0f);
        c[i] = (i < 256) ? 0.75f : -0.25f;
    }
    s.drawnWaves[0].set(a);
    s.drawnWaves[2].set(c);
    // Notes run from 40 to 85, inside the 40..88 the format allows, so the writer's clamp leaves
    // them as they are.
    for (int i = 0; i < kSteps; ++i)
        s.steps[i].store(makeStepWord(i % 3 != 0, i % 4 == 1, 40 + 3 * i, 10 * i + 5));
    const uint8_t order[7] = {6, 5, 4, 3, 2, 1, 0};
    s.setEffectOrder(order);
    MorphSource src;
    std::strncpy(src.name, "Golden Take", sizeof src.name);
    src.frameCount = 3;
    // 72 bytes for three frames, from 150 to 221. They rise by one, which shows up any shift in
    // the tone block.
    for (int i = 0; i < 3 * 24; ++i) src.tone.push_back(static_cast<uint8_t>(150 + i));
    auto body = makeCustomBody(2);
    src.body = body;
    s.setMorphSource(src);
    s.multiCore = 1;
    s.pitchEnvFollowsFilterEnv.store(1);
    s.mapControllerKnobs.store(1);
    if (bodyOut) *bodyOut = body;
}

// The same sound written out field by field at the offsets of the format.
std::vector<uint8_t> goldenBlob(const BodyModel& body) {
    Blob b;
    b.bytes("KZYN", 4);
    b.u32(1);
    b.u32(185);
    // Three flag bits, all set, for the three switches buildGoldenSound turns on.
    b.u32(7);
    // The array is zero-filled past the text. The writer's bytes match because strncpy pads the
    // engine's name with zeros in the same way.
    char name[32] = "Golden Pad";
    b.bytes(name, 32);
    for (int i = 0; i < kParamCount; ++i) b.f32(static_cast<float>(i % 97) / 96.0f);
    b.u32(1);
    for (int i = 0; i < 512; ++i) b.i16(quantizeWaveSample(std::sin(6.2831853f * i / 512.0f)));
    // A wave that is off still takes its full 1028 bytes, here with the default ramp as samples,
    // so the blocks behind it do not move.
    b.u32(0);
    for (int i = 0; i < 512; ++i) b.i16(quantizeWaveSample(rampSample(i)));
    for (int i = 0; i < 16; ++i) b.u32(makeStepWord(i % 3 != 0, i % 4 == 1, 40 + 3 * i, 10 * i + 5));
    char rec[40] = "Golden Take";
    b.bytes(rec, 40);
    b.u32(3);
    for (int i = 0; i < 72; ++i) b.u8(static_cast<uint8_t>(150 + i));
    const uint8_t order[7] = {6, 5, 4, 3, 2, 1, 0};
    b.bytes(order, 7);
    // Wave C is stored apart from A and B, after the tone and the order, so its offset depends on
    // the number of frames.
    b.u32(1);
    for (int i = 0; i < 512; ++i) b.i16(quantizeWaveSample(i < 256 ? 0.75f : -0.25f));
    // Kind 2 announces a custom body, whose data follows directly.
    b.u32(2);
    b.customBody(body);
    return b.data;
}

TEST(StateBlob, WriterMatchesTheGoldenLayout) {
    auto s = newSynth();
    std::shared_ptr<BodyModel> body;
    buildGoldenSound(*s, &body);
    const std::vector<uint8_t> written = Synth::writeState(*s);
    const std::vector<uint8_t> golden = goldenBlob(*body);
    ASSERT_EQ(written.size(), golden.size());
    EXPECT_EQ(written.size(), stateBlobBytes(3) + customBodyBytes(2));
    // 18547 bytes in all: 3991 up to the custom body when there are no frames, 72 for three
    // frames, then 14460 plus 24 for a body with two modes.
    EXPECT_EQ(written.size(), 3991u + 72u + 14460u + 24u);

    // Where each block starts in a blob with 185 values and 3 frames.
    struct Field {
        const char* what;
        size_t offset;
        size_t size;
    };
    const size_t f = 24 * 3;
    const Field fields[] = {
        {"magic", 0, 4},          {"version", 4, 4},
        {"count", 8, 4},          {"flags", 12, 4},
        {"name", 16, 32},         {"values", 48, 740},
        {"wave A", 788, 1028},    {"wave B", 1816, 1028},
        {"steps", 2844, 64},      {"recording name", 2908, 40},
        {"frames", 2948, 4},      {"tone", 2952, f},
        {"order", 2952 + f, 7},   {"wave C", 2959 + f, 1028},
        {"body kind", 3987 + f, 4}, {"custom body", 3991 + f, 14460 + 24},
    };
    // `next` is the end of the previous block. Matching it to each offset, and to the blob's size
    // after the loop, proves that the table has no gap and no overlap.
    size_t next = 0;
    for (const Field& fl : fields) {
        EXPECT_EQ(fl.offset, next) << fl.what;
        next = fl.offset + fl.size;
        for (size_t i = fl.offset; i < fl.offset + fl.size; ++i) {
            if (written[i] != golden[i]) {
                ADD_FAILURE() << fl.what << " differs at byte " << i;
                // Leaves only the byte loop, so a damaged block reports its first wrong byte and
                // the blocks after it are still compared.
                break;
            }
        }
    }
    EXPECT_EQ(next, written.size());
    // The on switch is a little-endian 32-bit word, not a single byte.
    EXPECT_EQ(std::memcmp(written.data() + 788, "\x01\0\0\0", 4), 0);
    EXPECT_EQ(written[2952 + f], 6);
    EXPECT_EQ(state_test::u32At(written, 3987 + f), 2u);
    EXPECT_EQ(state_test::u32At(written, 3991 + f), 2u);  // G
}

TEST(StateBlob, ReaderLoadsTheGoldenBlob) {
    auto ref = newSynth();
    std::shared_ptr<BodyModel> body;
    buildGoldenSound(*ref, &body);
    // The input is the handmade blob, not the writer's output: an error made alike in writing and
    // reading would cancel out in a round trip but shows here.
    const std::vector<uint8_t> golden = goldenBlob(*body);

    auto s = newSynth();
    // Start values that a load cannot return, so the checks below prove that both outputs were
    // written.
    int32_t multiCore = -1;
    uint8_t knobs = 9;
    ASSERT_TRUE(Synth::readState(*s, golden.data(), golden.size(), &multiCore, &knobs));
    EXPECT_EQ(multiCore, 1);
    EXPECT_EQ(knobs, 1);
    EXPECT_EQ(s->multiCore, 0);  // the flags only go to the caller
    EXPECT_EQ(s->mapControllerKnobs.load(), 0);
    EXPECT_EQ(s->pitchEnvFollowsFilterEnv.load(), 1);
    EXPECT_EQ(s->changeCount.load(), 1);
    EXPECT_STREQ(s->name, "Golden Pad");
    for (int i = 0; i < kParamCount; ++i)
        EXPECT_EQ(s->params[i].load(), static_cast<float>(i % 97) / 96.0f) << i;
    EXPECT_EQ(s->drawnWaves[0].on.load(), 1);
    EXPECT_EQ(s->drawnWaves[1].on.load(), 0);
    EXPECT_EQ(s->drawnWaves[2].on.load(), 1);
    // 0.75 * 32767 is 24575.25 and is stored as 24575, so a loaded sample can be off by a fraction
    // of one step.
    EXPECT_NEAR(s->drawnWaves[2].samples[0], 0.75f, 1.0f / 32767.0f);
    for (int i = 0; i < kSteps; ++i)
        EXPECT_EQ(s->steps[i].load(), makeStepWord(i % 3 != 0, i % 4 == 1, 40 + 3 * i, 10 * i + 5));
    // The first effect sits in the lowest nibble, so the order 6, 5, 4, 3, 2, 1, 0 reads backwards
    // in the hex word.
    EXPECT_EQ(s->fx.order.load(), 0x00123456u);
    std::lock_guard<std::mutex> guard(s->morphSourceLock);
    EXPECT_STREQ(s->morphSource.name, "Golden Take");
    EXPECT_EQ(s->morphSource.frameCount, 3);
    EXPECT_EQ(s->morphSource.tone, ref->morphSource.tone);
    ASSERT_TRUE(s->morphSource.body);
    state_test::expectSameBody(*s->morphSource.body, *body);
}

// ---- refusals ------------------------------------------------------------------

TEST(StateBlob, RefusedBlobsChangeNothing) {
    auto ref = newSynth();
    buildGoldenSound(*ref);
    const std::vector<uint8_t> good = Synth::writeState(*ref);

    std::vector<std::vector<uint8_t>> bad;
    bad.emplace_back(good.begin(), good.begin() + 47);           // shorter than header and name
    // 787 bytes, one short of the end of the values. Shorter blobs are refused; from 788 on,
    // missing blocks are tolerated.
    bad.emplace_back(good.begin(), good.begin() + 48 + 740 - 1);  // values cut short
    bad.emplace_back(good.begin(), good.begin() + 48);            // no values at all
    bad.push_back(good);
    bad.back()[0] = 'X';  // another magic
    bad.push_back(good);
    state_test::putU32(bad.back(), 8, 10001);  // count above 10000
    bad.push_back(good);
    state_test::putU32(bad.back(), 8, 0xFFFFFFFFu);
    bad.push_back(good);
    state_test::putU32(bad.back(), 8, 10000);  // allowed count, but the values are not there
    bad.emplace_back();                         // empty

    auto s = newSynth();
    float wave[512];
    for (int i = 0; i < 512; ++i) wave[i] = (i & 1) ? 0.5f : -0.5f;
    // Gives the engine a wave that differs from the default, so that a refusal which reset the
    // waves first would show in the snapshot.
    s->drawnWaves[1].set(wave);
    const EngineSnapshot before = snapshot(*s);
    // The same engine goes through all the cases and is compared with the one snapshot taken
    // before them, so a change made by an early case cannot hide behind a later one.
    for (size_t k = 0; k < bad.size(); ++k) {
        int32_t mc = 42;
        uint8_t kn = 42;
        EXPECT_FALSE(Synth::readState(*s, bad[k].data(), bad[k].size(), &mc, &kn)) << k;
        EXPECT_EQ(mc, 42);
        EXPECT_EQ(kn, 42);
        EXPECT_TRUE(snapshot(*s) == before) << "case " << k;
    }
    // A null pointer is refused even with a size that would be long enough.
    EXPECT_FALSE(Synth::readState(*s, nullptr, 4000, nullptr, nullptr));
    EXPECT_TRUE(snapshot(*s) == before);
}

// ---- cut-short blobs -------------------------------------------------------------

TEST(StateBlob, EndingAfterTheValuesKeepsStepsAndRecording) {
    auto ref = newSynth();
    buildGoldenSound(*ref);
    std::vector<uint8_t> blob = Synth::writeState(*ref);
    // 788 bytes, the shortest blob that loads. What follows pins down what a missing block means:
    // waves and effect order return to their defaults, while steps and recording keep what the
    // engine had.
    blob.resize(48 + 4 * 185);

    auto s = newSynth();
    float w[512];
    for (int i = 0; i < 512; ++i) w[i] = 0.3f;
    // Waves, step 5 and the order are moved off their defaults first; otherwise a reset and a kept
    // value would look the same.
    for (auto& wave : s->drawnWaves) wave.set(w);
    const uint32_t step5 = makeStepWord(false, true, 77, 99);
    s->steps[5].store(step5);
    const uint8_t order[7] = {1, 0, 2, 3, 4, 5, 6};
    s->setEffectOrder(order);
    ASSERT_TRUE(Synth::readState(*s, blob.data(), blob.size(), nullptr, nullptr));
    for (int o = 0; o < 3; ++o) {
        DrawnWave& wave = s->drawnWaves[o];
        EXPECT_EQ(wave.on.load(), 0) << o;
        // Back on the default wave, as in a freshly built engine.
        for (int i = 0; i < 512; ++i) ASSERT_EQ(wave.samples[i], rampSample(i)) << o;
        // The samples alone are not enough, because the published table is a separate copy of the
        // wave. It has to match the default table too, here compared at every 97th entry of the
        // first level.
        const int32_t p = wave.published.load();
        ASSERT_GE(p, 0);
        const WaveTable& def = defaultWaveTable();
        for (int i = 0; i < WaveTable::kStride; i += 97)
            EXPECT_NEAR(wave.tables[p].levels[0][i], def.levels[0][i], 1e-6f);
    }
    EXPECT_EQ(s->steps[5].load(), step5);
    // The default order 0, 1, 2, 3, 4, 6, 5, lowest nibble first, and not the order set above.
    EXPECT_EQ(s->fx.order.load(), 0x05643210u);
    std::lock_guard<std::mutex> guard(s->morphSourceLock);
    // The recording a new engine starts with, so the one in the blob's full version was not taken.
    EXPECT_STREQ(s->morphSource.name, "Grand Piano");
}

TEST(StateBlob, EveryPrefixLoadsOrRefusesCleanly) {
    // Waves off and a recording named like a built-in one keep each read cheap:
    // the fitted body is then the cached built-in one. A block cut short is
    // skipped without consuming anything, so the blocks after it read the
    // bytes that follow: the waves hold silence and the tone bytes are large,
    // so that those bytes read as zero step notes, an empty recording and no
    // effect id.
    auto ref = newSynth();
    buildGoldenSound(*ref);
    const float silence[512] = {};
    for (auto& w : ref->drawnWaves) {
        w.set(silence);
        w.on.store(0);
    }
    MorphSource src = builtInRecording(3);
    src.body = makeCustomBody(3);
    src.frameCount = 2;
    src.tone.assign(48, 200);
    ref->setMorphSource(src);
    const std::vector<uint8_t> full = Synth::writeState(*ref);
    const size_t f = 48;
    // With two frames, f is 48, so the order starts at 3000, wave C at 3007, the body kind at 4035
    // and the custom body at 4039.
    const size_t stepsAt = 2844, recAt = 2908, orderAt = 2952 + f, waveCAt = 2959 + f,
                 kindAt = 3987 + f, bodyAt = 3991 + f;

    auto s = newSynth();
    MorphSource original;  // small, so that restoring it is cheap
    std::strncpy(original.name, "Kept", sizeof original.name);
    original.frameCount = 1;
    original.tone.assign(24, 180);
    s->setMorphSource(original);
    // Tracks whether the last load replaced the recording, so that it is put back only when needed
    // in a loop that runs once per byte of the blob.
    bool replaced = false;
    for (size_t len = 0; len <= full.size(); ++len) {
        // Restore the parts a load may keep, so that each prefix starts equal.
        for (int i = 0; i < kSteps; ++i) s->steps[i].store(kDefaultStepWord);
        if (replaced) s->setMorphSource(original);
        replaced = false;
        const bool ok = Synth::readState(*s, full.data(), len, nullptr, nullptr);
        ASSERT_EQ(ok, len >= 788) << len;
        if (!ok) continue;
        // Steps start after the wave blocks that were whole; when one was cut
        // short they are read from its silent bytes (note 0, clamped to 40).
        const bool wavesWhole = len >= stepsAt;
        // Wave A is whole from 1816 bytes on and wave B from 2844. A cut wave consumes nothing, so
        // the steps are then read where that wave began: at 788 if A was cut, at 1816 if B was.
        const size_t stepsFrom = wavesWhole ? stepsAt : (len >= 1816 ? 1816 : 788);
        // Only whole four-byte words count as steps. With 800 bytes the steps start at 788 and
        // (800 - 788) / 4 gives three of them; the other thirteen keep the default word.
        const int wholeSteps = static_cast<int>(std::min<size_t>(16, (len - stepsFrom) / 4));
        for (int i = 0; i < kSteps; ++i) {
            const uint32_t want = i >= wholeSteps ? kDefaultStepWord
                                  : wavesWhole    ? ref->steps[i].load()
                                                  : 40u << 8;
            ASSERT_EQ(s->steps[i].load(), want) << len;
        }
        // The order needs its seven bytes complete; with fewer, the default order is set instead
        // of a partly read one.
        ASSERT_EQ(s->fx.order.load(), len >= orderAt + 7 ? 0x00123456u : 0x05643210u) << len;
        (void)waveCAt;
        std::lock_guard<std::mutex> g(s->morphSourceLock);
        // Name, frame count and tone are taken together or not at all: 40 + 4 + 48 bytes after
        // recAt, which ends exactly where the order begins.
        const bool recording = wavesWhole && len >= recAt + 44 + f;
        ASSERT_EQ(s->morphSource.frameCount, recording ? 2 : original.frameCount) << len;
        if (!recording) continue;
        replaced = true;
        ASSERT_TRUE(s->morphSource.body) << len;
        // A body that lacks even its last byte is not used, so just the full length gives the
        // custom one.
        const bool custom = len == full.size();
        // Anything short of the whole custom body falls back to the body the
        // recording's name gives.
        if (custom)
            state_test::expectSameBody(*s->morphSource.body, *src.body);
        else
            ASSERT_EQ(s->morphSource.body, builtInBodyModel(3)) << len;
        (void)kindAt;
        (void)bodyAt;
    }
}

// ---- values, steps, legacy blobs ------------------------------------------------

TEST(StateBlob, ValuesAreRepaired) {
    auto ref = newSynth();
    std::vector<uint8_t> blob = Synth::writeState(*ref);
    auto putValue = [&](int i, float v) { state_test::putF32(blob, 48 + 4 * i, v); };
    // Values that are not finite take the parameter's default, even infinity, which a plain clamp
    // would turn into 1. Finite values outside the range are clamped to 0 or 1.
    putValue(pid::FilterCutoff, NAN);
    putValue(pid::FilterResonance, INFINITY);
    putValue(pid::Osc1Detune, 7.5f);
    putValue(pid::Osc1Mix, -3.0f);
    auto s = newSynth();
    // Starts away from the default, so the result must come from the load and is not simply what
    // the engine already held.
    s->params[pid::FilterCutoff].store(0.1f);
    ASSERT_TRUE(Synth::readState(*s, blob.data(), blob.size(), nullptr, nullptr));
    EXPECT_EQ(s->params[pid::FilterCutoff].load(), defaultNormalized(pid::FilterCutoff));
    EXPECT_EQ(s->params[pid::FilterResonance].load(), defaultNormalized(pid::FilterResonance));
    EXPECT_EQ(s->params[pid::Osc1Detune].load(), 1.0f);
    EXPECT_EQ(s->params[pid::Osc1Mix].load(), 0.0f);
}

TEST(StateBlob, StepNotesAreClampedAndSpareBitsDropped) {
    auto ref = newSynth();
    std::vector<uint8_t> blob = Synth::writeState(*ref);
    // The low byte 0xFD keeps its two lowest bits and becomes 1, note 20 rises to 40, the top byte
    // is dropped and the 7 in bits 16 to 23 stays. The next word brings note 200 down to 88, and
    // the third is in range and must pass unchanged.
    state_test::putU32(blob, 2844 + 0, 0xFF00'0000u | 7u << 16 | 20u << 8 | 0xFDu);
    state_test::putU32(blob, 2844 + 4, 200u << 8 | 1u);
    state_test::putU32(blob, 2844 + 8, 255u << 16 | 64u << 8 | 2u);
    auto s = newSynth();
    ASSERT_TRUE(Synth::readState(*s, blob.data(), blob.size(), nullptr, nullptr));
    EXPECT_EQ(s->steps[0].load(), 7u << 16 | 40u << 8 | 1u);
    EXPECT_EQ(s->steps[1].load(), 88u << 8 | 1u);
    EXPECT_EQ(s->steps[2].load(), 255u << 16 | 64u << 8 | 2u);

    // The writer clamps and masks too.
    s->steps[3].store(0xAB00'0000u | 1u << 16 | 3u << 8 | 0xFFu);
    const std::vector<uint8_t> out = Synth::writeState(*s);
    EXPECT_EQ(state_test::u32At(out, 2844 + 12), 1u << 16 | 40u << 8 | 3u);
}

// A blob as an older version wrote it: `count` values, a six-byte order when
// count < 126, and the rest of the layout shifted accordingly.
std::vector<uint8_t> legacyBlob(int32_t count, const std::vector<std::pair<int, float>>& values,
                                const std::vector<uint8_t>& order, uint32_t flags = 0) {
    Blob b;
    b.bytes("KZYN", 4);
    b.u32(1);
    b.u32(static_cast<uint32_t>(count));
    b.u32(flags);
    char name[32] = "Old Sound";
    b.bytes(name, 32);
    std::vector<float> v(static_cast<size_t>(count), 0.25f);
    for (auto [i, x] : values) v[static_cast<size_t>(i)] = x;
    for (float x : v) b.f32(x);
    for (int w = 0; w < 2; ++w) {
        b.u32(0);
        for (int i = 0; i < 512; ++i) b.i16(0);
    }
    for (int i = 0; i < 16; ++i) b.u32(kDefaultStepWord);
    char rec[40] = {};
    b.bytes(rec, 40);
    // Zero frames, so a load keeps the recording the engine already has and these tests concern
    // the values, order and flags.
    b.u32(0);
    b.bytes(order.data(), order.size());
    b.u32(0);
    for (int i = 0; i < 512; ++i) b.i16(0);
    b.u32(0);
    return b.data;
}

TEST(StateBlob, BlobWith120Values) {
    // With 120 values the full old conversion applies: filter type 0.5 becomes 5/14, attack 0.5
    // becomes the position of 100 ms, and sustain stays 0.6.
    const std::vector<uint8_t> blob = legacyBlob(
        120, {{pid::FilterType, 0.5f}, {pid::AmpAttack, 0.5f}, {pid::AmpSustain, 0.6f}},
        {0, 1, 2, 3, 4, 5});
    auto s = newSynth();
    ASSERT_TRUE(Synth::readState(*s, blob.data(), blob.size(), nullptr, nullptr));
    EXPECT_NEAR(s->params[pid::FilterType].load(), 5.0f / 14.0f, 1e-7f);
    EXPECT_NEAR(s->params[pid::AmpAttack].load(), plainToNormalized(pid::AmpAttack, 100.0f), 1e-5f);
    EXPECT_EQ(s->params[pid::AmpSustain].load(), 0.6f);
    EXPECT_EQ(s->params[pid::ModWheelTarget].load(), 1.0f);
    // These three are set to 0 rather than to their defaults, so they are left out of the loop of
    // defaults below, as is the mod wheel target.
    EXPECT_EQ(s->params[pid::MorphBody].load(), 0.0f);
    EXPECT_EQ(s->params[pid::MorphStrike].load(), 0.0f);
    EXPECT_EQ(s->params[pid::MorphGrain].load(), 0.0f);
    // The blob's flags are 0, so for a count this low the switch is turned on whatever the flags
    // say. The blob with 150 values, also with flags 0, leaves it off.
    EXPECT_EQ(s->pitchEnvFollowsFilterEnv.load(), 1);
    EXPECT_EQ(s->fx.order.load(), 0x05643210u);  // 0,1,2,3,4,6,5
    // Parameters the old version did not have take this version's defaults.
    for (int i = 120; i < kParamCount; ++i) {
        if (i == pid::ModWheelTarget || i == pid::MorphBody || i == pid::MorphStrike ||
            i == pid::MorphGrain)
            continue;
        EXPECT_EQ(s->params[i].load(), defaultNormalized(i)) << i;
    }
    EXPECT_STREQ(s->name, "Old Sound");
}

TEST(StateBlob, BlobWith150Values) {
    // A count between the old and the present format: the two choices are rescaled, 1.0 * 11 to
    // 11/17 and 0.3 * 10 to 3/14, and the mod wheel target is forced. The attack keeps its 0.25
    // and the morph body its stored 0.7.
    const std::vector<uint8_t> blob = legacyBlob(
        150, {{pid::DistortionType, 1.0f}, {pid::FilterType, 0.3f}, {pid::MorphBody, 0.7f}},
        {4, 3, 2, 1, 0, 6, 5});
    auto s = newSynth();
    ASSERT_TRUE(Synth::readState(*s, blob.data(), blob.size(), nullptr, nullptr));
    EXPECT_NEAR(s->params[pid::DistortionType].load(), 11.0f / 17.0f, 1e-7f);
    EXPECT_NEAR(s->params[pid::FilterType].load(), 3.0f / 14.0f, 1e-7f);
    EXPECT_EQ(s->params[pid::ModWheelTarget].load(), 1.0f);
    EXPECT_EQ(s->params[pid::MorphBody].load(), 0.7f);
    EXPECT_EQ(s->params[pid::AmpAttack].load(), 0.25f);
    EXPECT_EQ(s->pitchEnvFollowsFilterEnv.load(), 0);
    EXPECT_EQ(s->fx.order.load(), 0x05601234u);
}

TEST(StateBlob, MissingValuesGoThroughTheConversionToo) {
    // A blob with very few values: each missing one starts from the default
    // and is converted as the blob's count asks, like a stored value.
    const std::vector<uint8_t> blob = legacyBlob(10, {}, {0, 1, 2, 3, 4, 5});
    auto s = newSynth();
    ASSERT_TRUE(Synth::readState(*s, blob.data(), blob.size(), nullptr, nullptr));
    for (int i : {pid::AmpAttack, pid::FilterRelease, pid::DelayTime, pid::CompLowCrossover,
                  pid::FilterCutoff})
        EXPECT_EQ(s->params[i].load(), convertLegacyCurve(i, defaultNormalized(i))) << i;
    // Makes the loop above meaningful: if the curve left this default unchanged, skipping the
    // conversion would pass as well.
    EXPECT_NE(s->params[pid::AmpAttack].load(), defaultNormalized(pid::AmpAttack));
    EXPECT_EQ(s->params[pid::ModWheelTarget].load(), 1.0f);
    // Index 5 is among the ten stored values, so it holds the blob's 0.25 and no default.
    EXPECT_EQ(s->params[5].load(), 0.25f);
}

TEST(StateBlob, LaterVersionsWithMoreValues) {
    // 200 values: the extra 15 are skipped and every later block moves along.
    auto ref = newSynth();
    buildGoldenSound(*ref);
    std::vector<uint8_t> blob = Synth::writeState(*ref);
    state_test::putU32(blob, 8, 200);
    // Adds 60 bytes behind the 185 known values, so wave A moves from 788 to 848. A reader that
    // took its offsets from the known count would read the 0x7F filler as wave A.
    blob.insert(blob.begin() + 48 + 4 * 185, 15 * 4, 0x7F);
    auto s = newSynth();
    int32_t mc = 0;
    uint8_t kn = 0;
    ASSERT_TRUE(Synth::readState(*s, blob.data(), blob.size(), &mc, &kn));
    // The flags are copied by hand because the comparison below covers the flags word as well. The
    // count is written as 185 again, so the extra values do not survive a save.
    s->multiCore = static_cast<uint8_t>(mc);
    s->mapControllerKnobs.store(kn);
    EXPECT_EQ(Synth::writeState(*s), Synth::writeState(*ref));
}

TEST(StateBlob, LargestBlobLoadsWithFewAllocations) {
    // The most a blob can hold: 10,000 values, 1,200 frames, 32 modes. Every
    // length in it is bounded, so the reader allocates a handful of blocks.
    Blob b;
    b.bytes("KZYN", 4);
    b.u32(1);
    b.u32(10000);
    b.u32(0);
    char name[32] = "Big";
    b.bytes(name, 32);
    for (int i = 0; i < 10000; ++i) b.f32(0.5f);
    for (int w = 0; w < 2; ++w) {
        b.u32(0);
        for (int i = 0; i < 512; ++i) b.i16(0);
    }
    for (int i = 0; i < 16; ++i) b.u32(kDefaultStepWord);
    char rec[40] = "Long Take";
    b.bytes(rec, 40);
    b.u32(1200);
    for (int i = 0; i < 1200 * 24; ++i) b.u8(static_cast<uint8_t>(160 + i % 40));
    const uint8_t order[7] = {0, 1, 2, 3, 4, 6, 5};
    b.bytes(order, 7);
    b.u32(0);
    for (int i = 0; i < 512; ++i) b.i16(0);
    b.u32(2);
    b.customBody(*makeCustomBody(32));
    auto s = newSynth();
    // Counted after the engine has been built, so only the allocations of the load fall between
    // the two readings. The limit would break if the reader allocated per frame or per value.
    const long before = test_support::allocationCount();
    ASSERT_TRUE(Synth::readState(*s, b.data.data(), b.data.size(), nullptr, nullptr));
    EXPECT_LT(test_support::allocationCount() - before, 32);
    std::lock_guard<std::mutex> g(s->morphSourceLock);
    EXPECT_EQ(s->morphSource.frameCount, 1200);
    EXPECT_EQ(s->morphSource.body->modeCount, 32);
}

// ---- morph data ----------------------------------------------------------------

TEST(StateBlob, MorphFallbacks) {
    auto ref = newSynth();
    buildGoldenSound(*ref);
    const std::vector<uint8_t> good = Synth::writeState(*ref);
    const size_t f = 72, kindAt = 3987 + f, bodyAt = 3991 + f;
    // Skips the mode count, six floats and 96 bytes of envelope, which leads to the ratio of the
    // first mode.
    const size_t ratioAt = bodyAt + 4 + 24 + 96;  // G, six scalars, envelope

    // Returns a copy taken under the lock. The copy shares the body pointer, so tests can compare
    // bodies by address after the lock is gone.
    auto recordingOf = [](Synth& s) {
        std::lock_guard<std::mutex> g(s.morphSourceLock);
        return s.morphSource;
    };
    {  // A mode ratio of 150 drops the custom body: the fitted one is used.
        std::vector<uint8_t> b = good;
        // One ratio out of range discards the whole custom body, not just that mode. The recording
        // itself is still loaded, and the expected body is fitted from it.
        state_test::putF32(b, ratioAt, 150.0f);
        auto s = newSynth();
        ASSERT_TRUE(Synth::readState(*s, b.data(), b.size(), nullptr, nullptr));
        const MorphSource rec = recordingOf(*s);
        ASSERT_TRUE(rec.body);
        state_test::expectSameBody(*rec.body, *bodyForRecording(rec));
    }
    {  // Body kind 0 written for a recording reads as the fitted body too.
        // Cuts the blob just before the body kind and appends another one, so no body data follows
        // it.
        std::vector<uint8_t> b(good.begin(), good.begin() + kindAt);
        state_test::appendU32(b, 0);
        auto s = newSynth();
        ASSERT_TRUE(Synth::readState(*s, b.data(), b.size(), nullptr, nullptr));
        const MorphSource rec = recordingOf(*s);
        ASSERT_TRUE(rec.body);
        EXPECT_EQ(rec.body->modeCount, bodyForRecording(rec)->modeCount);
    }
    {  // Built-in body kinds 100..145; 146 is no kind.
        // The kind is 100 plus the number of the built-in body, so these are the bodies 0 and 45.
        // The pointers are compared, as built-in bodies are shared and not copied.
        for (uint32_t kind : {100u, 145u}) {
            std::vector<uint8_t> b(good.begin(), good.begin() + kindAt);
            state_test::appendU32(b, kind);
            auto s = newSynth();
            ASSERT_TRUE(Synth::readState(*s, b.data(), b.size(), nullptr, nullptr));
            EXPECT_EQ(recordingOf(*s).body, builtInBodyModel(static_cast<int>(kind) - 100));
        }
        std::vector<uint8_t> b(good.begin(), good.begin() + kindAt);
        state_test::appendU32(b, 146);
        auto s = newSynth();
        ASSERT_TRUE(Synth::readState(*s, b.data(), b.size(), nullptr, nullptr));
        // An unknown kind must not leave the recording without a body.
        EXPECT_NE(recordingOf(*s).body, nullptr);
    }
    {  // Mode counts outside 1..32.
        // A custom body must have at least one mode, so 0 is refused here as well; a body without
        // modes is written as kind 1 instead.
        for (int32_t g : {0, 33, -1}) {
            std::vector<uint8_t> b = good;
            state_test::putU32(b, bodyAt, static_cast<uint32_t>(g));
            auto s = newSynth();
            ASSERT_TRUE(Synth::readState(*s, b.data(), b.size(), nullptr, nullptr));
            const MorphSource rec = recordingOf(*s);
            state_test::expectSameBody(*rec.body, *bodyForRecording(rec));
        }
    }
    {  // 1201 frames: the current recording stays and no body kind is read;
       // reading goes on right after the frame count.
        std::vector<uint8_t> b = good;
        state_test::putU32(b, 2948, 1201);
        // Grows the blob to 32815 bytes, enough for 1201 frames and the blocks after them. The
        // recording is thus refused for its count and not because bytes are missing.
        b.resize(2952 + 1201 * 24 + 7 + 1028 + 4, 100);
        const uint8_t order[7] = {2, 1, 0, 6, 5, 4, 3};
        // Places an order where the tone would begin, and wave C's on word seven bytes later,
        // since the reader is expected to go on there without skipping any tone.
        std::memcpy(b.data() + 2952, order, 7);
        state_test::putU32(b, 2959, 1);  // wave C on, its samples the bytes after
        auto s = newSynth();
        const MorphSource before = recordingOf(*s);
        ASSERT_TRUE(Synth::readState(*s, b.data(), b.size(), nullptr, nullptr));
        const MorphSource after = recordingOf(*s);
        EXPECT_STREQ(after.name, before.name);
        EXPECT_EQ(after.body, before.body);
        EXPECT_EQ(s->fx.order.load(), 0x3456012u);
        EXPECT_EQ(s->drawnWaves[2].on.load(), 1);
        float samples[512];
        s->drawnWaves[2].copySamples(samples);
        // These are the old tone bytes 161 and 162, low byte first: 0xA2A1 is -23903 as a signed
        // value, or about -0.73 as a sample.
        const int16_t first = static_cast<int16_t>(b[2963] | b[2964] << 8);
        EXPECT_EQ(samples[0], static_cast<float>(first) / 32767.0f);
    }
    {  // Zero frames: the current recording stays.
        std::vector<uint8_t> b(good.begin(), good.begin() + 2948);
        state_test::appendU32(b, 0);
        const size_t tail = 2952 + 72;
        // Appends the order and wave C directly behind the zero frame count, taken from offset
        // 3024 of the full blob. They must be read although the recording is passed over.
        b.insert(b.end(), good.begin() + tail, good.begin() + tail + 7 + 1028);
        // Announces a custom body with no data behind it; the load must still succeed.
        state_test::appendU32(b, 2);
        auto s = newSynth();
        const MorphSource before = recordingOf(*s);
        ASSERT_TRUE(Synth::readState(*s, b.data(), b.size(), nullptr, nullptr));
        EXPECT_STREQ(recordingOf(*s).name, before.name);
        EXPECT_EQ(s->fx.order.load(), 0x00123456u);
        EXPECT_EQ(s->drawnWaves[2].on.load(), 1);
    }
}

TEST(StateBlob, WriterKeepsToTheToneBytesPresent) {
    // A recording whose frame count claims more frames than its tone holds is
    // written with the frames it has, never reading past its bytes.
    auto s = newSynth();
    {
        // Writes the fields directly under the lock to get a recording whose count and tone
        // disagree.
        std::lock_guard<std::mutex> g(s->morphSourceLock);
        std::strncpy(s->morphSource.name, "Short", sizeof s->morphSource.name);
        s->morphSource.frameCount = 3;
        // 29 bytes hold one whole frame and five spare bytes. The writer stores 29 / 24 = 1 frame
        // and drops the rest, so the blob again has a tone that matches its count.
        s->morphSource.tone.assign(24 + 5, 150);
        s->morphSource.body = nullptr;
    }
    const std::vector<uint8_t> blob = Synth::writeState(*s);
    ASSERT_EQ(blob.size(), stateBlobBytes(1));
    EXPECT_EQ(state_test::u32At(blob, 2948), 1u);
    auto t = newSynth();
    ASSERT_TRUE(Synth::readState(*t, blob.data(), blob.size(), nullptr, nullptr));
    std::lock_guard<std::mutex> g(t->morphSourceLock);
    EXPECT_EQ(t->morphSource.frameCount, 1);
    EXPECT_EQ(t->morphSource.tone, std::vector<uint8_t>(24, 150));
}

TEST(StateBlob, WriterNamesBuiltInBodies) {
    auto s = newSynth();  // carries "Grand Piano" with its built-in body
    const std::vector<uint8_t> blob = Synth::writeState(*s);
    MorphSource piano = builtInRecording(15);
    const size_t f = 24 * static_cast<size_t>(piano.frameCount);
    ASSERT_EQ(blob.size(), stateBlobBytes(piano.frameCount));
    // 100 plus the number 15: a built-in body is saved by number, and the size above shows that no
    // body data follows.
    EXPECT_EQ(state_test::u32At(blob, 3987 + f), 115u);
    auto t = newSynth();
    // The reading engine is given another recording first, because a new engine already carries
    // the piano and would pass without loading anything.
    MorphSource other = builtInRecording(2);
    t->setMorphSource(other);
    ASSERT_TRUE(Synth::readState(*t, blob.data(), blob.size(), nullptr, nullptr));
    std::lock_guard<std::mutex> g(t->morphSourceLock);
    EXPECT_EQ(t->morphSource.body, builtInBodyModel(15));
    EXPECT_STREQ(t->morphSource.name, "Grand Piano");
}

TEST(StateBlob, WriterWithoutBodyOrWithABodyWithoutModes) {
    auto s = newSynth();
    MorphSource src;
    std::strncpy(src.name, "Bare", sizeof src.name);
    src.frameCount = 1;
    src.tone.assign(24, 192);
    s->setMorphSource(src);
    std::vector<uint8_t> blob = Synth::writeState(*s);
    // Kind 0 is written when there is no body at all, and kind 1 below when there is one without
    // modes. The reader treats them differently, so they must stay apart in the blob.
    EXPECT_EQ(state_test::u32At(blob, 3987 + 24), 0u);
    src.body = std::make_shared<BodyModel>();  // no modes
    s->setMorphSource(src);
    blob = Synth::writeState(*s);
    ASSERT_EQ(blob.size(), stateBlobBytes(1));
    EXPECT_EQ(state_test::u32At(blob, 3987 + 24), 1u);
}

TEST(StateBlob, ABodyWithoutModesStaysWithoutModes) {
    // An analysed recording may have no modes; its tone track would fit a
    // harmonic body (kind 0), which would change the sound after every load.
    auto s = newSynth();
    MorphSource src;
    std::strncpy(src.name, "My recording", sizeof src.name);
    src.frameCount = 8;
    src.tone.assign(8 * 24, 200);
    src.body = std::make_shared<BodyModel>();
    // The test needs a tone from which a body with modes would be fitted. Otherwise a reader that
    // confused the two kinds would still end up with no modes.
    ASSERT_GT(bodyForRecording(src)->modeCount, 0);
    s->setMorphSource(src);
    const std::vector<uint8_t> blob = Synth::writeState(*s);
    auto t = newSynth();
    ASSERT_TRUE(Synth::readState(*t, blob.data(), blob.size(), nullptr, nullptr));
    {
        // The inner scope gives the lock back before the engine is written and loaded again below.
        std::lock_guard<std::mutex> g(t->morphSourceLock);
        ASSERT_TRUE(t->morphSource.body);
        EXPECT_EQ(t->morphSource.body->modeCount, 0);
        EXPECT_EQ(t->morphSource.body->gain[0], 1.0f);
        EXPECT_EQ(t->morphSource.body->gain[1], 1.0f);
        EXPECT_EQ(t->morphSource.frameCount, 8);
    }
    // Written again, it is the same blob.
    EXPECT_EQ(Synth::writeState(*t), blob);
    // Kind 0 keeps its meaning: no body, so the fitted one.
    std::vector<uint8_t> zero = blob;
    // Changes nothing but the kind, at 3987 plus 192 bytes of tone, so the different body must
    // come from that word.
    state_test::putU32(zero, 3987 + 8 * 24, 0);
    ASSERT_TRUE(Synth::readState(*t, zero.data(), zero.size(), nullptr, nullptr));
    std::lock_guard<std::mutex> g(t->morphSourceLock);
    EXPECT_EQ(t->morphSource.body->modeCount, bodyForRecording(src)->modeCount);
}

TEST(StateBlob, NanWaveSampleIsWrittenAsADefinedValue) {
    auto s = newSynth();
    float w[512] = {};
    s->drawnWaves[1].set(w);
    {
        // Puts the bad samples in directly, past DrawnWave::set, so it is the writer's own
        // handling that is tested.
        std::lock_guard<std::mutex> g(s->drawnWaves[1].lock);
        s->drawnWaves[1].samples[10] = NAN;
        s->drawnWaves[1].samples[11] = -INFINITY;
    }
    const std::vector<uint8_t> blob = Synth::writeState(*s);
    auto i16At = [&](size_t o) { return static_cast<int16_t>(blob[o] | blob[o + 1] << 8); };
    // Wave B starts at 1816 with a four-byte on word, and sample 10 lies 20 bytes further on.
    EXPECT_EQ(i16At(1816 + 4 + 20), 32767);
    EXPECT_EQ(i16At(1816 + 4 + 22), -32767);
}

// ---- round trip ------------------------------------------------------------------

TEST(StateBlob, RoundTripOfEverything) {
    auto a = newSynth();
    std::shared_ptr<BodyModel> body;
    buildGoldenSound(*a, &body);
    float b[512];
    for (int i = 0; i < 512; ++i) b[i] = std::cos(0.05f * i) * 0.9f;
    // Turns on wave B, which the golden sound leaves off, so that the three waves all carry drawn
    // samples.
    a->drawnWaves[1].set(b);
    const std::vector<uint8_t> first = Synth::writeState(*a);

    auto c = newSynth();
    int32_t mc = 0;
    uint8_t kn = 0;
    ASSERT_TRUE(Synth::readState(*c, first.data(), first.size(), &mc, &kn));
    EXPECT_EQ(mc, 1);
    EXPECT_EQ(kn, 1);
    c->multiCore = static_cast<uint8_t>(mc);
    c->mapControllerKnobs.store(kn);
    // Writing again must give the same bytes: a stored sample n is read as n / 32767 and rounds
    // back to n, so repeated saving does not wear the sound down.
    EXPECT_EQ(Synth::writeState(*c), first);
    // Against the original, a sample may differ by half a quantisation step, about 0.000015, plus
    // a little for float rounding.
    for (int o = 0; o < 3; ++o)
        for (int i = 0; i < 512; ++i)
            ASSERT_NEAR(c->drawnWaves[o].samples[i], a->drawnWaves[o].samples[i],
                        0.5f / 32767.0f + 1e-7f);
    std::lock_guard<std::mutex> g(c->morphSourceLock);
    state_test::expectSameBody(*c->morphSource.body, *body);
}

}  // namespace
}  // namespace engine
