// Soak and property tests of the whole engine: random sounds and note scripts,
// hostile automation, every buffer size and sample rate, multicore against
// serial, and sample-rate changes and resets under sounding notes. Whatever
// happens, the output stays finite and below 1.5 and no note sticks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/oscillator.h"
#include "engine/synth.h"
#include "engine/unison.h"
#include "soak_support.h"

using namespace engine;
using namespace engine::soak;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Plays a random script for `frames`, then ends all notes and expects silence of
// the voices within `tailSeconds`.
void playAndEnd(Synth& s, Player& player, OutputCheck& check, int64_t frames, int block, Rng& sizes,
                const std::string& where, double tailSeconds = 2.0)
{
    renderFor(s, check, frames, block, sizes, where, [&](int64_t f) {
        if (player.rng.chance(0.3f))
            player.events(f);
    });
    endAllNotes(s, player);
    const double rate = s.control.sampleRate;
    renderFor(s, check, int64_t(tailSeconds * rate), block, sizes, where + " tail", [](int64_t) {});
    EXPECT_EQ(activeVoices(s), 0) << where << ": voices still active with no key held and zero release";
}

}  // namespace

// Random sounds walk every choice of every choice parameter; the rest random,
// with the boundary values 0 and 1 now and then.
TEST(Soak, RandomSoundsStayFiniteAndBounded)
{
    const int sounds = 16 * soakRounds();  // at least the most choices of any parameter (15)
    for (int k = 0; k < sounds; ++k) {
        auto s = std::make_unique<Synth>();
        s->setSampleRate(48000.0);
        Rng rng(1000u + uint32_t(k));
        randomSound(*s, rng, k);
        Player player(*s, 77u + uint32_t(k));
        OutputCheck check;
        const std::string where = "sound " + std::to_string(k);
        playAndEnd(*s, player, check, 24000 / kScale, 0, rng, where);
        EXPECT_TRUE(check.ok) << check.first;
        EXPECT_EQ(check.state, "");
        EXPECT_EQ(check.allocations, 0);
    }
}

// With sustain 0 a released voice ends in a time bounded by its release.
TEST(Soak, ReleasedVoicesEndInBoundedTime)
{
    const float releases[] = {0.0f, 0.2f, 0.45f};
    for (int k = 0; k < 6 * soakRounds(); ++k) {
        for (float rel : releases) {
            auto s = std::make_unique<Synth>();
            s->setSampleRate(44100.0);
            Rng rng(500u + uint32_t(k));
            randomSound(*s, rng, k * 3);
            s->params[pid::Sequencer].store(0.0f);  // the sequencer and arpeggiator retrigger notes by design
            s->params[pid::AmpSustain].store(0.0f);
            s->params[pid::AmpRelease].store(rel);
            Player player(*s, 9u + uint32_t(k));
            OutputCheck check;
            const std::string where = "sound " + std::to_string(k) + " release " + std::to_string(rel);
            renderFor(*s, check, 8000 / kScale, 256, rng, where, [&](int64_t f) { player.events(f); });
            player.releaseAll();
            // The per-sample release coefficient (Shape Length stretches it) takes a
            // full level below the end threshold 3e-5 in ln(1 / 3e-5) / coefficient frames.
            const double coeff = s->control.ampReleaseCoeff;
            ASSERT_GT(coeff, 0.0) << where;
            const int64_t bound = int64_t(10.5 / coeff + 0.4 * 44100.0);
            renderFor(*s, check, bound, 512, rng, where, [](int64_t) {});
            EXPECT_EQ(activeVoices(*s), 0) << where;
            EXPECT_TRUE(check.ok) << check.first;
            EXPECT_EQ(check.state, "");
            EXPECT_EQ(check.allocations, 0);
        }
    }
}

// Every parameter jumps every block, with values no host should send.
TEST(Soak, HostileAutomation)
{
    const float wild[] = {kNaN, -kNaN, kInf, -kInf, -1.0f, 2.0f, 1e30f, -1e30f, 0.0f, 1.0f, 0.5f, 1e-40f};
    const double tempos[] = {0.0, -120.0, std::nan(""), 1e9, 1e300, 1e-300, 120.0,
                             std::numeric_limits<double>::infinity()};
    for (int k = 0; k < 6 * soakRounds(); ++k) {
        auto s = std::make_unique<Synth>();
        s->setSampleRate(k % 2 ? 44100.0 : 96000.0);
        Rng rng(31337u + uint32_t(k));
        randomSound(*s, rng, k);
        Player player(*s, 4242u + uint32_t(k));
        OutputCheck check;
        const std::string where = "hostile " + std::to_string(k);
        renderFor(*s, check, 20000 / kScale, 0, rng, where, [&](int64_t f) {
            player.events(f);
            for (int p = 0; p < kParamCount; ++p) {
                const float u = rng.unit();
                s->params[p].store(u < 0.5f ? rng.unit() : wild[rng.below(int(sizeof wild / sizeof wild[0]))]);
            }
            if (rng.chance(0.3f))
                s->steps[rng.below(kSteps)].store(rng.next());
            s->pitchBend.store(rng.chance(0.3f) ? wild[rng.below(8)] : rng.unit() * 2.0f - 1.0f);
            s->modWheel.store(rng.chance(0.3f) ? wild[rng.below(8)] : rng.unit());
            s->tempo.store(tempos[rng.below(int(sizeof tempos / sizeof tempos[0]))]);
        });
        EXPECT_TRUE(check.ok) << check.first;
        EXPECT_EQ(check.state, "");
        EXPECT_EQ(check.allocations, 0);

        // Sane values again: the engine recovers, and every note can still end.
        for (int p = 0; p < kParamCount; ++p)
            s->params[p].store(rng.unit());
        s->params[pid::Sequencer].store(0.0f);
        s->tempo.store(120.0);
        OutputCheck after;
        playAndEnd(*s, player, after, 8000 / kScale, 0, rng, where + " after");
        EXPECT_TRUE(after.ok) << after.first;
        EXPECT_EQ(after.state, "");
        EXPECT_EQ(after.allocations, 0);

        // Nothing latched in the effects either: the default sound is heard again.
        for (int p = 0; p < kParamCount; ++p)
            s->params[p].store(defaultNormalized(p));
        for (int n = 0; n < 3; ++n)
            player.on(float(6000 + 400 * n));
        OutputCheck heard;
        renderFor(*s, heard, 9600, 480, rng, where + " default", [](int64_t) {});
        EXPECT_TRUE(heard.ok) << heard.first;
        EXPECT_GT(heard.peak, 0.05f) << where << ": the default sound is lost after hostile automation";
    }
}

// One note script rendered with every host buffer size and at every sample rate.
TEST(Soak, BufferSizesAndSampleRates)
{
    const int sizes[] = {1, 2, 15, 16, 17, 37, 511, 512, 513, 4096, 0};
    const double rates[] = {8000.0, 22050.0, 44100.0, 48000.0, 96000.0, 192000.0, 400000.0};
    for (int size : sizes) {
        auto s = std::make_unique<Synth>();
        s->setSampleRate(48000.0);
        Rng rng(2024u);
        randomSound(*s, rng, size);
        Player player(*s, 99u);
        OutputCheck check;
        const std::string where = "buffer " + std::to_string(size);
        playAndEnd(*s, player, check, (size == 1 ? 6000 : 16000) / kScale, size, rng, where,
                   size == 1 ? 1.0 : 2.0);
        EXPECT_TRUE(check.ok) << check.first;
        EXPECT_EQ(check.state, "");
        EXPECT_EQ(check.allocations, 0);
    }
    for (int r = 0; r < 7; ++r) {
        auto s = std::make_unique<Synth>();
        s->setSampleRate(rates[r]);
        ASSERT_EQ(s->control.sampleRate, rates[r]);
        Rng rng(7000u + uint32_t(r));
        randomSound(*s, rng, r + 3);
        Player player(*s, 123u);
        OutputCheck check;
        const std::string where = "rate " + std::to_string(int(rates[r]));
        const int64_t frames = int64_t(rates[r] * 0.25) / kScale;
        playAndEnd(*s, player, check, frames, 0, rng, where, rates[r] > 100000.0 ? 1.0 : 2.0);
        EXPECT_TRUE(check.ok) << check.first;
        EXPECT_EQ(check.state, "");
        EXPECT_EQ(check.allocations, 0);
    }
}

// The worker pool renders the same voices as the audio thread alone.
TEST(Soak, MulticoreMatchesSerial)
{
    for (int k = 0; k < 3 * soakRounds(); ++k) {
        std::vector<float> out[2][2];
        for (int mc = 0; mc < 2; ++mc) {
            auto s = std::make_unique<Synth>();
            s->setSampleRate(48000.0);
            Rng rng(555u + uint32_t(k));
            randomSound(*s, rng, k + 5);
            // Poly without the arpeggiator and with sustain: many voices sound at once.
            s->params[pid::VoiceMode].store(0.0f);
            s->params[pid::Sequencer].store(0.0f);
            s->params[pid::AmpSustain].store(1.0f);
            s->setMultiCore(mc == 1);
            Player player(*s, 808u + uint32_t(k));
            for (int n = 0; n < 12; ++n)
                player.on(float(3600 + 100 * n));
            std::vector<float> l(512), r(512);
            bool parallel = false;
            for (int b = 0; b < 40 / kScale; ++b) {
                if (b % 9 == 4)
                    player.events(b * 512);
                s->render(l.data(), r.data(), 512);
                parallel = parallel || s->chunkParallel != 0;
                out[mc][0].insert(out[mc][0].end(), l.begin(), l.end());
                out[mc][1].insert(out[mc][1].end(), r.begin(), r.end());
            }
            if (mc == 1 && !s->pool.threads.empty()) {
                EXPECT_TRUE(parallel) << "script " << k << " never rendered on the workers";
            }
            s->setMultiCore(false);
        }
        double worst = 0.0;
        for (int c = 0; c < 2; ++c)
            for (size_t i = 0; i < out[0][c].size(); ++i)
                worst = std::max(worst, double(std::fabs(out[0][c][i] - out[1][c][i])));
        EXPECT_LT(worst, 1e-4) << "script " << k;
    }
}

// Sample-rate changes and resets while notes sound.
TEST(Soak, SampleRateAndResetUnderNotes)
{
    const double rates[] = {44100.0, 8000.0, 400000.0, 48000.0, 22050.0, 192000.0, 96000.0};
    for (int k = 0; k < 4 * soakRounds(); ++k) {
        auto s = std::make_unique<Synth>();
        s->setSampleRate(44100.0);
        Rng rng(8080u + uint32_t(k));
        randomSound(*s, rng, k + 9);
        Player player(*s, 31u + uint32_t(k));
        OutputCheck check;
        const std::string where = "switch " + std::to_string(k);
        for (int step = 0; step < 7; ++step) {
            for (int n = 0; n < 6; ++n)
                player.on(float(4000 + 200 * n));
            renderFor(*s, check, 3000 / kScale, 0, rng, where, [&](int64_t f) { player.events(f); });
            if (step % 2 == 0) {
                s->setSampleRate(rates[(step + k) % 7]);
                EXPECT_EQ(activeVoices(*s), 0) << where << " step " << step;
            } else {
                s->reset();
            }
        }
        playAndEnd(*s, player, check, 4000 / kScale, 0, rng, where);
        EXPECT_TRUE(check.ok) << check.first;
        EXPECT_EQ(check.state, "");
        EXPECT_EQ(check.allocations, 0);
    }
}

// A note from silence takes the parameters unsmoothed: a value out of range or not
// a number must not latch in the smoother, and the value written afterwards is heard.
TEST(Soak, BadParameterAtANoteFromSilenceDoesNotLatch)
{
    const float bad[] = {kNaN, kInf, -kInf, -3.0f, 7.0f};
    for (float x : bad) {
        auto s = std::make_unique<Synth>();
        s->setSampleRate(48000.0);
        s->params[pid::FilterCutoff].store(x);
        s->params[pid::ShapeTone].store(x);
        s->params[pid::UnisonPhaseLock].store(x);
        s->startVoice(0, Player::note(6000.0f, 0.3f, 0.78f));
        EXPECT_TRUE(std::isfinite(s->smoothed[pid::FilterCutoff])) << x;
        EXPECT_TRUE(std::isfinite(s->shapeMacros[0])) << x;
        s->params[pid::FilterCutoff].store(0.5f);
        s->params[pid::ShapeTone].store(0.5f);
        std::vector<float> l(4800), r(4800);
        s->render(l.data(), r.data(), 4800);
        EXPECT_EQ(s->smoothed[pid::FilterCutoff], 0.5f) << x;
        EXPECT_EQ(firstNonFinite(*s), "") << x;
    }
}

// A stack handed an increment that is not a number stands still instead of
// producing NaN samples (and no float-to-integer conversion of a NaN happens).
TEST(Soak, OscillatorStackWithNaNIncrementStandsStill)
{
    const WaveKind kinds[] = {WaveKind::Saw, WaveKind::Pulse, WaveKind::Triangle};
    for (WaveKind kind : kinds) {
        OscUnison osc{};
        UnisonLayout layout;
        computeUnisonLayout(layout, 3, 1, 0, 0.5f, 0.5f, 1.0f, true);
        float l[16] = {}, r[16] = {};
        renderOscStack(osc, 0, layout, kind, 1.0f, 1.0f, 0.5f, kNaN, 0.3f, 0.0f, DrawnTables{}, l, r, 16);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(osc.startPhase[0][i], 0u) << int(kind) << " voice " << i;
        for (int k = 0; k < 16; ++k) {
            EXPECT_TRUE(std::isfinite(l[k])) << int(kind) << " frame " << k;
            EXPECT_TRUE(std::isfinite(r[k])) << int(kind) << " frame " << k;
        }
    }
}

// The arpeggiator starts its notes with the phase lock taken as the control update
// takes it: a value that is not a number plays as 0 (no float-to-integer conversion
// of a NaN when the unison start phases are drawn).
TEST(Soak, ArpeggiatorNotesWithBadPhaseLock)
{
    const float bad[] = {kNaN, -2.0f};
    for (float x : bad) {
        std::unique_ptr<Synth> s[2] = {std::make_unique<Synth>(), std::make_unique<Synth>()};
        for (int e = 0; e < 2; ++e) {
            s[e]->setSampleRate(48000.0);
            s[e]->params[pid::Sequencer].store(1.0f);
            s[e]->params[pid::SequencerMode].store(1.0f);
            s[e]->params[pid::UnisonPhaseLock].store(e == 0 ? x : 0.0f);
            s[e]->startVoice(0, Player::note(6000.0f, 0.3f, 0.78f));
            s[e]->startVoice(1, Player::note(6400.0f, 0.3f, 0.78f));
            std::vector<float> l(4096), r(4096);
            s[e]->render(l.data(), r.data(), 4096);
            s[e]->params[pid::Sequencer].store(0.0f);  // the arpeggiator stops and hands its keys back
            s[e]->render(l.data(), r.data(), 256);
        }
        for (int v = 0; v < kMaxVoices; ++v)
            for (int o = 0; o < 3; ++o)
                for (int i = 0; i < 16; ++i)
                    ASSERT_EQ(s[0]->voices[v].osc[o].startPhase[0][i], s[1]->voices[v].osc[o].startPhase[0][i])
                        << x << " voice " << v << " oscillator " << o << " unison " << i;
    }
}

// A careless host: notes started on slots that still sound, releases of slots that
// hold nothing, kills at random, multicore switched on and off between calls. No
// note may stick once every key is up.
TEST(Soak, CarelessHostAndMulticoreSwitching)
{
    for (int k = 0; k < 10 * soakRounds(); ++k) {
        auto s = std::make_unique<Synth>();
        s->setSampleRate(48000.0);
        Rng rng(177u + uint32_t(k));
        randomSound(*s, rng, k);
        OutputCheck check;
        const std::string where = "careless " + std::to_string(k);
        renderFor(*s, check, 12000 / kScale, 0, rng, where, [&](int64_t) {
            const int n = rng.below(4);
            for (int i = 0; i < n; ++i) {
                const int v = rng.below(kMaxVoices);
                const float u = rng.unit();
                if (u < 0.4f)
                    s->startVoice(v, Player::note(float(3000 + rng.below(6000)), 0.3f, 0.7f));
                else if (u < 0.8f)
                    s->releaseVoice(v);
                else
                    s->killVoice(v);
            }
            if (rng.chance(0.03f))
                s->setMultiCore(rng.chance(0.5f));
        });
        EXPECT_TRUE(check.ok) << check.first;
        EXPECT_EQ(check.state, "");
        for (int v = 0; v < kMaxVoices; ++v)
            s->releaseVoice(v);
        s->params[pid::ArpHold].store(0.0f);
        s->params[pid::AmpSustain].store(0.0f);
        s->params[pid::AmpRelease].store(0.0f);
        renderFor(*s, check, 96000, 0, rng, where + " tail", [](int64_t) {});
        EXPECT_EQ(activeVoices(*s), 0) << where;
        s->setMultiCore(false);
    }
}
