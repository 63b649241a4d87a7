// Review checks of the morph engine: the built-in table as listed row by row,
// the three rows given in full, the shaper's solved bands at low rates, the
// body player's grain backlog and a morph render that allocates nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/morph/morph.h"
#include "engine/synth.h"
#include "tests/support/test_allocator.h"

namespace engine {
namespace {

// The unnamed namespace keeps this type and the lists below local to this source file, so equal
// names in another test file of the same program do not clash.
struct ListedRow {
    int row;
    const char* name;
    int keyFrames, frames, modeCount;
    // Given with the same digits as the table, because the test compares these floats exactly; a
    // rounded value would fail.
    float sustainShare, strikeLevel, grainLevel, grainPeakTime, grainDecay, f0;
};

// Entries carry their own row number, so the test does not rely on their order here. A deliberate
// change to a table row has to be entered in this list too.
const ListedRow kListed[kBuiltInRecordingCount] = {
    {0, "Deep Drone", 93, 185, 28, 1.0f, 1.6f, 1.2f, 0.2f, 9.81f, 130.8f},
    {1, "Growl", 150, 299, 28, 1.0f, 1.083f, 1.2f, 1.5f, 12.0f, 130.8f},
    {2, "Hand Wah", 150, 299, 28, 1.0f, 0.0785f, 0.1721f, 1.5f, 12.0f, 523.1f},
    {3, "Muted Brass", 125, 249, 17, 1.0f, 0.2019f, 0.2132f, 0.26f, 12.0f, 879.9f},
    {4, "Falling Brass", 31, 61, 32, 1.0f, 0.3551f, 0.3551f, 0.22f, 0.7871f, 274.7f},
    {5, "Reed Breath", 149, 297, 14, 1.0f, 0.1825f, 0.04891f, 0.02f, 12.0f, 1048.0f},
    {6, "Cathedral Pipe", 123, 245, 32, 1.0f, 0.09209f, 0.03626f, 1.5f, 0.15f, 261.5f},
    {7, "Bowed Shiver", 150, 299, 25, 1.0f, 0.105f, 0.1624f, 1.5f, 12.0f, 147.7f},
    {8, "Wine Glass", 150, 299, 6, 1.0f, 0.006529f, 0.02f, 1.5f, 0.15f, 734.7f},
    {9, "Temple Gong", 198, 395, 32, 0.0f, 0.6086f, 0.2512f, 0.52f, 8.714f, 478.3f},
    {10, "Thumb Piano", 75, 149, 11, 0.0f, 1.425f, 0.2294f, 0.02f, 2.734f, 512.8f},
    {11, "Zither Bend", 99, 197, 21, 0.0f, 0.09554f, 0.02f, 0.02f, 2.307f, 277.5f},
    {12, "Wood Bars", 25, 49, 7, 0.0f, 0.1629f, 0.02f, 0.02f, 1.186f, 1045.0f},
    {13, "Wobble Metal", 122, 243, 13, 0.0f, 1.6f, 1.2f, 0.08f, 12.0f, 796.9f},
    {14, "Hand Siren", 89, 177, 28, 1.0f, 1.6f, 1.2f, 0.14f, 8.043f, 130.8f},
    {15, "Grand Piano", 150, 299, 30, 0.0f, 0.2216f, 0.02023f, 0.02f, 7.776f, 261.7f},
    {16, "Concert Harp", 150, 299, 14, 0.0f, 0.1022f, 0.02f, 0.02f, 12.0f, 195.2f},
    {17, "Harpsichord", 131, 261, 32, 0.0f, 0.5863f, 0.02623f, 0.02f, 2.383f, 523.4f},
    {18, "Marimba", 78, 155, 2, 0.0f, 0.07339f, 0.02f, 0.02f, 1.041f, 524.6f},
    {19, "Vibraphone", 150, 299, 6, 0.0f, 0.08791f, 0.02f, 0.02f, 12.0f, 392.0f},
    {20, "Glockenspiel", 115, 229, 5, 0.0f, 1.6f, 0.1368f, 0.02f, 0.8029f, 789.1f},
    {21, "Tubular Bell", 150, 299, 26, 0.0f, 1.6f, 0.3612f, 0.06f, 3.644f, 523.2f},
    {22, "Hand Chime", 150, 299, 3, 0.0f, 0.03678f, 0.02f, 0.02f, 6.102f, 523.5f},
    {23, "Log Drum", 26, 51, 14, 0.0f, 0.267f, 0.02f, 0.02f, 0.5627f, 183.1f},
    {24, "Pizzicato", 52, 103, 20, 0.0f, 0.4167f, 0.02875f, 0.02f, 0.4467f, 261.2f},
    {25, "Upright Bass", 115, 229, 22, 0.0f, 0.158f, 0.02f, 0.02f, 0.4829f, 82.57f},
    {26, "Bowed Vibes", 125, 249, 22, 1.0f, 0.009824f, 0.05838f, 1.5f, 0.15f, 391.8f},
    {27, "Violins", 150, 299, 28, 1.0f, 0.1278f, 0.0781f, 1.5f, 0.15f, 523.8f},
    {28, "Cellos", 150, 299, 32, 1.0f, 0.4413f, 0.1559f, 0.02f, 12.0f, 261.7f},
    {29, "Flute", 150, 299, 12, 1.0f, 0.04964f, 0.0711f, 1.06f, 12.0f, 1046.0f},
    {30, "Clarinet", 150, 299, 21, 1.0f, 0.0658f, 0.05832f, 1.5f, 0.15f, 587.8f},
    {31, "French Horn", 150, 299, 10, 1.0f, 0.02203f, 0.131f, 1.5f, 0.15f, 219.6f},
    {32, "Trumpet", 150, 299, 24, 1.0f, 0.199f, 0.2598f, 1.5f, 0.15f, 466.7f},
    {33, "Reese Tear", 150, 299, 27, 1.0f, 0.01713f, 0.02f, 1.5f, 0.15f, 130.8f},
    {34, "Neuro Grind", 150, 299, 32, 1.0f, 0.1615f, 0.29f, 0.16f, 12.0f, 130.8f},
    {35, "Hoover Rasp", 150, 299, 23, 1.0f, 0.4278f, 0.5073f, 0.18f, 12.0f, 130.8f},
    {36, "Talking Bass", 150, 299, 32, 1.0f, 0.005618f, 0.02f, 1.5f, 0.15f, 130.8f},
    {37, "Metal Snarl", 150, 299, 28, 1.0f, 1.026f, 1.2f, 0.7f, 12.0f, 130.8f},
    {38, "Liquid Round", 150, 299, 5, 1.0f, 0.001702f, 0.02f, 1.5f, 0.15f, 130.8f},
    {39, "Foghorn", 150, 299, 5, 1.0f, 0.003769f, 0.06853f, 1.5f, 0.15f, 130.8f},
    {40, "Tape Warmth", 150, 299, 27, 1.0f, 0.07558f, 0.07761f, 0.04f, 12.0f, 261.6f},
    {41, "Vinyl Dust", 150, 299, 10, 1.0f, 0.2349f, 0.9652f, 1.5f, 0.15f, 261.6f},
    {42, "Grain Cloud", 150, 299, 32, 1.0f, 0.04194f, 0.04758f, 0.58f, 12.0f, 261.6f},
    {43, "Tube Glow", 150, 299, 8, 1.0f, 0.05773f, 0.1663f, 1.5f, 0.15f, 261.6f},
    {44, "Soft Air", 150, 299, 17, 1.0f, 0.3645f, 0.522f, 0.42f, 12.0f, 261.6f},
    {45, "Analog Drift", 150, 299, 17, 1.0f, 0.04646f, 0.05678f, 1.5f, 0.15f, 261.6f},
};

// Every row keeps its place, name, key-frame count and scalars, and expands
// to 2 x keyFrames - 1 frames of 24 bands.
TEST(MorphReviewTable, RowsAsListed) {
    // Reads both tables at the same index, which also catches a recording that has slipped against
    // its body.
    for (const ListedRow& l : kListed) {
        SCOPED_TRACE(l.name);
        const BuiltInRecordingRow& rec = kBuiltInRecordings[l.row];
        const BuiltInBodyRow& body = kBuiltInBodies[l.row];
        EXPECT_STREQ(rec.name, l.name);
        EXPECT_EQ(rec.keyFrameCount, l.keyFrames);
        EXPECT_EQ(rec.reserved, 0);
        EXPECT_EQ(body.modeCount, l.modeCount);
        EXPECT_EQ(body.sustainShare, l.sustainShare);
        EXPECT_EQ(body.strikeLevel, l.strikeLevel);
        EXPECT_EQ(body.grainLevel, l.grainLevel);
        EXPECT_EQ(body.grainPeakTime, l.grainPeakTime);
        EXPECT_EQ(body.grainDecay, l.grainDecay);
        EXPECT_EQ(body.f0, l.f0);
        // Goes through the public expansion as well, since correct key frames alone do not prove
        // the frame count and tone size that the engine gets.
        const MorphSource s = builtInRecording(l.row);
        EXPECT_STREQ(s.name, l.name);
        EXPECT_EQ(s.frameCount, l.frames);
        EXPECT_EQ(s.tone.size(), static_cast<size_t>(l.frames) * kMorphBands);
        // Looks the row up by its listed name. This also fails if an earlier row has taken the
        // same name and the search stops there.
        EXPECT_EQ(builtInRecordingRow(l.name), l.row);
    }
}

// The first three lists run in parallel, with entry i of each describing mode i, so they must have
// equal lengths.
struct FullRow {
    int row;
    std::vector<float> ratios, amps, decays, envelope;  // envelope empty: flat
};

// Row 18 has only two modes, which makes wrong offsets easy to see: its amplitudes start at index
// 2 and its decays at 4.
const FullRow kFullRows[] = {
    {15,
     {0.9986f, 1.999f, 3.0f, 3.781f, 4.004f, 5.014f, 6.029f, 7.049f, 8.08f, 8.585f, 9.115f, 10.16f,
      11.01f, 11.22f, 12.02f, 12.28f, 13.08f, 13.36f, 14.1f, 14.43f, 15.13f, 15.56f, 16.69f, 17.82f,
      18.99f, 20.16f, 21.34f, 23.78f, 25.04f, 28.91f},
     {0.7924f, 0.3838f, 0.127f, 0.05062f, 0.3185f, 0.2605f, 0.09061f, 0.1221f, 0.02653f, 0.007253f,
      0.04784f, 0.0518f, 0.002388f, 0.0335f, 0.003425f, 0.0515f, 0.009134f, 0.031f, 0.002376f,
      0.03929f, 0.009522f, 0.02579f, 0.01072f, 0.005016f, 0.00965f, 0.00594f, 0.01431f, 0.01626f,
      0.006903f, 0.002991f},
     {3.919f, 2.812f, 9.047f, 1.774f, 1.413f, 9.047f, 7.356f, 4.385f, 4.983f, 1.446f, 4.753f, 3.942f,
      1.845f, 5.491f, 0.6545f, 0.3414f, 3.546f, 3.765f, 6.574f, 3.2f, 5.92f, 1.851f, 3.235f, 2.107f,
      2.918f, 2.314f, 2.128f, 1.988f, 1.986f, 0.9796f},
     {}},
    {18, {1.0f, 4.016f}, {0.9948f, 0.1014f}, {2.174f, 0.3657f}, {}},
    {29,
     {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f, 13.0f, 14.0f},
     {0.9621f, 0.2381f, 0.1289f, 0.01642f, 0.02775f, 0.006099f, 0.005567f, 0.003062f, 0.003238f,
      0.001526f, 0.0004705f, 0.0005525f},
     {0.34f, 0.2404f, 0.1963f, 0.17f, 0.1521f, 0.1388f, 0.1285f, 0.1202f, 0.1133f, 0.1075f, 0.0943f,
      0.09087f},
     {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -1.0f, -4.6f, -8.3f,
      -11.9f, -14.7f, -17.5f, -30.5f, -32.7f, -39.2f, -44.7f, -49.7f, -58.0f}},
};

// The rows given in full reach the cached model value for value.
TEST(MorphReviewTable, TellingRowsInFull) {
    for (const FullRow& f : kFullRows) {
        SCOPED_TRACE(kBuiltInRecordings[f.row].name);
        const BuiltInBodyRow& body = kBuiltInBodies[f.row];
        const int n = static_cast<int>(f.ratios.size());
        // Stops before any indexed read if the mode count differs, as the lists and the flat table
        // would then no longer line up.
        ASSERT_EQ(body.modeCount, n);
        ASSERT_EQ(f.amps.size(), f.ratios.size());
        ASSERT_EQ(f.decays.size(), f.ratios.size());
        const BodyModelPtr m = builtInBodyModel(f.row);
        ASSERT_TRUE(m);
        ASSERT_EQ(m->modeCount, n);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(body.modeData[i], f.ratios[i]) << i;
            EXPECT_EQ(body.modeData[n + i], f.amps[i]) << i;
            EXPECT_EQ(body.modeData[2 * n + i], f.decays[i]) << i;
            // The model must take over the listed numbers unchanged; any scaling of amplitudes or
            // decays while it is built would show here.
            EXPECT_EQ(m->modeRatio[i], f.ratios[i]) << i;
            EXPECT_EQ(m->modeAmp[i], f.amps[i]) << i;
            EXPECT_EQ(m->modeDecay[i], f.decays[i]) << i;
        }
        for (int k = 0; k < kMorphBands; ++k) {
            // A struck row has no stored envelope, yet its model still needs a defined value in
            // each band, namely 0 dB.
            const float e = f.envelope.empty() ? 0.0f : f.envelope[k];
            if (!f.envelope.empty()) {
                EXPECT_EQ(body.modeData[3 * n + k], e) << k;
            }
            EXPECT_EQ(m->envelopeDb[k], e) << k;
        }
    }
}

// The band interaction matrix at a rate, from the centres capped at 0.44 fs.
double interaction(double fs, int a, int b) {
    // Turns a centre frequency into the tangent scale of a digital filter. The cap keeps the angle
    // at 0.44 pi or less; without it a centre near half the sample rate would reach the pole of
    // the tangent, and a higher one would come out negative.
    const auto t = [fs](int k) {
        return std::tan(3.14159265358979323846 * std::min(0.44 * fs, morphBandCentre(k)) / fs);
    };
    // The filter of band b is evaluated at the centre of band a, so only the ratio of the two
    // tangents counts. Two capped bands have the same tangent and thus equal rows and columns,
    // which makes a matrix holding both of them singular.
    const std::complex<double> s(0.0, t(a) / t(b));
    // For a equal to b, s is i and s * s + 1 vanishes, which leaves 1 + 0.5 x 6 = 4. Half of
    // log2(4) is 1, so the diagonal is 1 and the other entries are relative to a band's effect on
    // itself.
    return 0.5 * std::log2(std::abs(1.0 + 0.5 * s / (s * s + s / 6.0 + 1.0)));
}

// Between about 20.3 and 25 kHz only the top centre is capped: the matrix of
// all 24 bands is still regular, so all 24 are solved (at 22,050 Hz too). At
// lower rates the solved bands are those under the cap plus the first capped
// one; each solved block is inverted exactly and the rest stays out.
TEST(MorphReviewShaper, InverseSolvesEveryBandThatCanBeSolved) {
    // At 8000 Hz the cap is 3520 Hz: 18 centres lie below it and the 19th is the first one set to
    // it, which gives 19. Bands 20 to 24 would only repeat that band.
    const struct {
        float rate;
        int solved;
    } cases[] = {{8000.0f, 19}, {16000.0f, 22}, {22050.0f, 24}, {24000.0f, 24}, {44100.0f, 24}};
    for (const auto& c : cases) {
        auto shaper = std::make_unique<MorphShaper>();
        // The rate has to be in place before prepare, which works out the solved bands and the
        // inverse for it.
        shaper->sampleRate = c.rate;
        shaper->prepare();
        EXPECT_EQ(shaper->solvedBands, c.solved) << c.rate;
        const int n = c.solved;
        for (int a = 0; a < kMorphBands; ++a)
            for (int b = 0; b < kMorphBands; ++b) {
                // Entries outside the solved block must be exactly zero, so that an unsolved band
                // neither receives a correction nor feeds one into the others.
                if (a >= n || b >= n) {
                    EXPECT_EQ(shaper->inverse[a][b], 0.0f) << c.rate << " " << a << " " << b;
                    continue;
                }
                // Multiplies row a of the inverse by column b of the matrix, which must give the
                // identity. Building the matrix independently here catches a wrong matrix in the
                // shaper as well as a bad inversion.
                double sum = 0.0;
                for (int k = 0; k < n; ++k) sum += shaper->inverse[a][k] * interaction(c.rate, k, b);
                EXPECT_NEAR(sum, a == b ? 1.0 : 0.0, 1e-5) << c.rate << " " << a << " " << b;
            }
    }
}

// A small sustained body for the grain test: a single mode at the fundamental, full grain level
// and a quick grain peak. Fields not set here keep the defaults of BodyModel.
std::shared_ptr<BodyModel> grainyModel() {
    auto m = std::make_shared<BodyModel>();
    m->modeCount = 1;
    m->modeRatio[0] = 1.0f;
    m->modeAmp[0] = 1.0f;
    m->modeDecay[0] = 1.0f;
    m->sustainShare = 1.0f;
    m->grainLevel = 1.0f;
    m->grainPeakTime = 0.02f;
    m->grainDecay = 1.0f;
    m->f0 = 261.6f;
    // The cast wraps at 256, so i = 7 gives 259 - 256 = 3. As 37 is odd, each run of 256 entries
    // takes in every byte value once.
    for (int i = 0; i < kBodySampleBytes; ++i) m->samples[i] = static_cast<uint8_t>(i * 37);
    return m;
}

// While grains are off the onsets fall behind; the backlog stays bounded, so
// a long stretch without grains neither costs a long catch-up nor overflows,
// and when grains return all four free ones still start in that block.
TEST(MorphReviewBody, GrainBacklogStaysBounded) {
    const double fs = 44100.0;
    const auto m = grainyModel();
    BodyVoice v;
    uint32_t rng = 4321;
    v.start(*m, 0.8f, rng, fs);
    // The excitation stays at zero throughout, as the test is about the timing of grains and not
    // about the ringing of the mode.
    float exc[16] = {}, l[16], r[16];
    for (int b = 0; b < 30000; ++b) {  // 10.9 s with Grain 0
        // Cleared before each block so that nothing can build up in the buffers over 30000 calls.
        std::memset(l, 0, sizeof l);
        std::memset(r, 0, sizeof r);
        v.render(*m, exc, l, r, 16, 261.6f, fs, 1.0f, 0.5f, 0.0f, 1.0f, 99.0f, 0.0f, rng);
    }
    // The limit is one second of samples plus one block, -44116 here. A counter that simply lost
    // 16 per block would be near -480000 by now.
    EXPECT_GE(v.nextGrain, -static_cast<int32_t>(fs) - 16);
    std::memset(l, 0, sizeof l);
    std::memset(r, 0, sizeof r);
    // Differs from the calls in the loop in one argument: the third value after fs, the grain
    // amount, goes from 0 to 0.5.
    v.render(*m, exc, l, r, 16, 261.6f, fs, 1.0f, 0.5f, 0.5f, 1.0f, 99.0f, 0.0f, rng);
    // A grain with samples remaining and no delay left has begun inside this block; a positive
    // delay would mean that it is still waiting for its onset.
    for (const BodyGrain& g : v.grains) {
        EXPECT_GT(g.remaining, 0);
        EXPECT_LE(g.delay, 0);
    }
    // After the catch-up the next onset must not lie in the past, or the following blocks would go
    // on working off old ones.
    EXPECT_GE(v.nextGrain, 0);
}

// The decode table is reached from the audio thread and the workers: it must
// not be able to throw there.
static_assert(noexcept(muLawTable()));

// A morph sound (Stab and Loop, body with strike and grains, tone shift)
// renders without allocating, also after a new recording was installed.
TEST(MorphReviewRender, MorphRendersWithoutAllocating) {
    // Runs the same rounds serially and on several cores, each time with a new synth, so the
    // second pass takes over no buffers or voices from the first.
    for (bool multi : {false, true}) {
        auto s = std::make_unique<Synth>();
        s->setSampleRate(48000.0);
        s->params[pid::MorphAmount].store(0.9f);
        s->params[pid::MorphBody].store(0.7f);
        s->params[pid::MorphGrain].store(0.6f);
        s->params[pid::MorphToneShift].store(0.7f);
        s->setMultiCore(multi);
        // The buffers and both recordings are made before any counting starts, so their memory
        // does not enter the result.
        std::vector<float> l(1024), r(1024);
        const MorphSource gong = builtInRecording(9);
        const MorphSource flute = builtInRecording(29);
        long allocated = 0;
        for (int round = 0; round < 6; ++round) {
            // The mode changes every round and the recording follows a cycle of three, so six
            // rounds cover all four pairs: the gong comes in round 1 with Loop and in round 4 with
            // Stab.
            s->params[pid::MorphMode].store(round % 2 ? 1.0f : 0.5f);  // Loop, Stab
            // Handing over a recording is kept outside the counted stretch, as is the short render
            // that takes it up.
            s->setMorphSource(round % 3 == 1 ? gong : flute);
            s->render(l.data(), r.data(), 16);  // picks up the new recording
            // Taken only after that short render. From here to the second reading, starting,
            // rendering and releasing voices must not allocate.
            const long before = test_support::allocationCount();
            for (int v = 0; v < 8; ++v) {
                NoteInfo n;
                n.pitch = float(4800 + 170 * v + 50 * round);
                n.gainLeft = n.gainRight = 0.2f;
                // Each round moves on by eight slots and the remainder wraps the number, so it
                // stays in range for any kMaxVoices.
                s->startVoice((round * 8 + v) % kMaxVoices, n);
            }
            s->render(l.data(), r.data(), 1024);
            // Only half of the new voices are released, so the next render has to deal with held
            // and released notes together.
            for (int v = 0; v < 4; ++v) s->releaseVoice((round * 8 + v) % kMaxVoices);
            // 777 is 48 x 16 + 9, a length that leaves an incomplete block of 16 at the end.
            s->render(l.data(), r.data(), 777);
            allocated += test_support::allocationCount() - before;
            EXPECT_GT(s->morphShaper.fade, 0.0f);  // the shaper and the bodies were on
            // The second render fills only the first 777 samples, so the rest of the buffer still
            // holds the longer render and both are looked at.
            for (float x : l) ASSERT_TRUE(std::isfinite(x));
        }
        // Checked once after all rounds and without stopping the test, so a failure in the serial
        // pass still lets the multicore pass run and report.
        EXPECT_EQ(allocated, 0) << (multi ? "multicore" : "serial");
    }
}

}  // namespace
}  // namespace engine
