// Processing: notes at their exact offsets in any block size, note offs by id,
// sustain and pitch bend, note expression, silence flags, set-up, hostile host
// values and a seeded hostile-host loop.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "engine/controllers.h"
#include "engine/params.h"
#include "panel/param_values.h"
#include "plugin_rig.h"
#include "pluginterfaces/vst/ivstnoteexpression.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// Renders blocks through PluginRig and checks what becomes of the events, parameter points and
// set-up calls a host sends. The usual path is to queue input in the rig, call process, and then
// read the output buffers, the note slots and the engine's voices and values; queued input has no
// effect before process runs. Note slot i and engine voice i belong to the same note, and many
// checks lean on that. The seeded loop sends random input down the same path and then winds the
// plug-in down to silence.
constexpr double kC4 = 261.6256;

// Compares with exactly 0, so it finds a start to the frame, provided that the output before the
// note is true zero. Gives -1 for a silent or empty buffer.
int firstNonZero(const std::vector<float>& x)
{
    for (size_t i = 0; i < x.size(); ++i)
        if (x[i] != 0.0f)
            return int(i);
    return -1;
}

}  // namespace

class Vst3NoteOffset : public ::testing::TestWithParam<int32_t> {};

TEST_P(Vst3NoteOffset, NoteAtOffset100StartsAtFrame100)
{
    PluginRig rig;
    // With a zero attack the note is heard from its first frame; a slow rise could begin with a
    // zero sample and shift the measured start.
    rig.plugin->engine.params[engine::pid::AmpAttack].store(0.0f);
    rig.scheduleNoteOn(100, 60);
    rig.render(8192, GetParam());
    EXPECT_EQ(firstNonZero(rig.left), 100);
    EXPECT_GT(rmsOf(rig.left.data() + 100, 2000), 0.01);
}

// The sizes put frame 100 in different places: with 37 it is offset 26 of the third block (2 * 37
// + 26), with 512 it lies inside the first.
INSTANTIATE_TEST_SUITE_P(BlockSizes, Vst3NoteOffset, ::testing::Values(1, 37, 64, 512, 4096, 0));

TEST(Vst3Process, EventOffsetsOutsideTheBlockAreClampedInOrder)
{
    PluginRig rig;
    rig.plugin->engine.params[engine::pid::AmpAttack].store(0.0f);
    // An offset beyond the block: handled after the whole block has rendered.
    rig.noteOn(5000, 60);
    rig.process(512);
    EXPECT_EQ(firstNonZero(rig.left), -1);
    // The note came late but was not lost: it holds a voice although this block stayed silent.
    EXPECT_EQ(rig.soundingVoices(), 1);
    // An event earlier than the previous one is handled at the current position.
    PluginRig late;
    late.plugin->engine.params[engine::pid::AmpAttack].store(0.0f);
    late.noteOn(300, 64);
    late.noteOn(-50, 60);
    late.noteOn(10, 67);
    late.process(512);
    // The events for -50 and 10 stand behind the one for 300 in the list, so they start at 300 as
    // well. Sorting them by offset would have made sound from frame 0.
    EXPECT_EQ(firstNonZero(late.left), 300);
    EXPECT_EQ(late.soundingVoices(), 3);
}

TEST(Vst3Process, NoteOffByIdAndByMinusOne)
{
    PluginRig rig;
    // Both notes use the same channel and key, so only their ids tell slot 0 from slot 1.
    rig.noteOn(0, 60, 0.8f, 11);
    rig.noteOn(0, 60, 0.8f, 12);
    rig.process(64);
    ASSERT_EQ(rig.soundingVoices(), 2);
    // Id 12 releases the second slot only.
    rig.noteOff(0, 60, 12);
    rig.process(64);
    EXPECT_TRUE(rig.plugin->noteSlots[0].active);
    EXPECT_FALSE(rig.plugin->noteSlots[1].active);
    EXPECT_TRUE(rig.plugin->engine.voices[1].released);
    // An id no slot holds changes nothing; -1 releases the first active one.
    rig.noteOff(0, 60, 99);
    rig.process(64);
    EXPECT_TRUE(rig.plugin->noteSlots[0].active);
    rig.noteOff(0, 60, -1);
    rig.process(64);
    EXPECT_FALSE(rig.plugin->noteSlots[0].active);
    EXPECT_TRUE(rig.plugin->engine.voices[0].released);
    // A note on with velocity 0 is a note off.
    rig.noteOn(0, 62, 0.8f, 5);
    rig.process(64);
    rig.noteOn(0, 62, 0.0f, 5);
    rig.process(64);
    EXPECT_FALSE(rig.plugin->noteSlots[0].active);
    // heldKeys has 32 keys to a word, so key 62 is bit 30 of word 1.
    EXPECT_EQ(rig.plugin->engine.heldKeys[1].load() & (1u << (62 - 32)), 0u);
}

TEST(Vst3Process, SustainHoldsReleasedNotesUntilThePedalGoesUp)
{
    PluginRig rig;
    rig.param(kSustainParam, 1.0);
    rig.noteOn(0, 60);
    rig.noteOn(0, 64);
    rig.process(64);
    EXPECT_TRUE(rig.plugin->sustainOn);
    rig.noteOff(0, 60);
    rig.noteOff(0, 64);
    rig.process(64);
    // With the pedal down a note off only marks the slot as sustained; the voice is not released
    // until the pedal goes up.
    EXPECT_TRUE(rig.plugin->noteSlots[0].sustained);
    EXPECT_TRUE(rig.plugin->noteSlots[1].sustained);
    EXPECT_FALSE(rig.plugin->engine.voices[0].released);
    // 0.4 instead of 0 shows that the pedal counts as up before its value reaches the bottom.
    rig.param(kSustainParam, 0.4);
    rig.process(64);
    EXPECT_FALSE(rig.plugin->sustainOn);
    for (int v = 0; v < 2; ++v) {
        EXPECT_FALSE(rig.plugin->noteSlots[v].sustained);
        EXPECT_TRUE(rig.plugin->engine.voices[v].released);
    }
}

TEST(Vst3Process, HiddenControllersAndTheirLimits)
{
    PluginRig rig;
    struct Case {
        ParamID id;
        double value;
        float bend;
    } bends[] = {{kPitchBendParam, 0.25, -0.5f}, {kPitchBendParam, 1.0, 1.0f}, {kPitchBendParam, 0.5, 0.0f},
                 {kPitchBendParam, 7.0, 1.0f},   {kPitchBendParam, -3.0, -1.0f}};
    // The bend is value * 2 - 1 after limiting to 0..1: 0.25 gives -0.5, and 7.0 counts as 1.0.
    // The last case leaves the bend at -1, which the check after the NaN relies on.
    for (const Case& c : bends) {
        rig.param(c.id, c.value);
        rig.process(16);
        EXPECT_FLOAT_EQ(rig.plugin->engine.pitchBend.load(), c.bend) << c.value;
    }
    // A value that is no number is ignored.
    rig.param(kPitchBendParam, std::numeric_limits<double>::quiet_NaN());
    rig.param(engine::pid::FilterCutoff, std::numeric_limits<double>::infinity());
    // Read before process, while the infinite value is still only queued, so this is the old
    // cutoff.
    const float cutoff = rig.plugin->engine.params[engine::pid::FilterCutoff].load();
    rig.process(16);
    EXPECT_FLOAT_EQ(rig.plugin->engine.pitchBend.load(), -1.0f);
    EXPECT_EQ(rig.plugin->engine.params[engine::pid::FilterCutoff].load(), cutoff);
    // Sound parameters take the last point of their queue, limited to 0..1.
    rig.param(engine::pid::FilterCutoff, 0.2, 0);
    // Both points fall inside the block of 256 frames, and the later one decides the value.
    rig.param(engine::pid::FilterCutoff, 0.7, 100);
    rig.param(engine::pid::Osc1Level, 1.5);
    rig.process(256);
    EXPECT_FLOAT_EQ(rig.plugin->engine.params[engine::pid::FilterCutoff].load(), 0.7f);
    EXPECT_FLOAT_EQ(rig.plugin->engine.params[engine::pid::Osc1Level].load(), 1.0f);
    // Mod wheel without a mapped knob reaches the engine; unknown ids do nothing.
    rig.param(kModWheelParam, 0.6);
    rig.param(5000, 0.3);
    rig.param(999, 0.3);
    rig.process(16);
    EXPECT_FLOAT_EQ(rig.plugin->engine.modWheel.load(), 0.6f);
}

TEST(Vst3Process, TempoFromTheContextAboveOne)
{
    PluginRig rig;
    struct Case {
        uint32 state;
        double tempo;
        double expect;
    } cases[] = {{ProcessContext::kTempoValid, 140.0, 140.0},
                 {0, 90.0, 140.0},
                 {ProcessContext::kTempoValid, 1.0, 140.0},
                 {ProcessContext::kTempoValid, std::numeric_limits<double>::infinity(), 140.0},
                 {ProcessContext::kTempoValid, std::numeric_limits<double>::quiet_NaN(), 140.0},
                 {ProcessContext::kTempoValid, 175.5, 175.5}};
    // The order matters: the first case sets 140, the refused ones must keep it, and the last
    // shows that a valid tempo is still taken. The limit is exclusive, as 1.0 itself is refused.
    for (const Case& c : cases) {
        rig.context.state = c.state;
        rig.context.tempo = c.tempo;
        rig.process(32);
        EXPECT_EQ(rig.plugin->engine.tempo.load(), c.expect) << c.tempo;
    }
}

TEST(Vst3Process, SetupAtEveryRateKeepsC4InTune)
{
    for (double rate : {44100.0, 48000.0, 88200.0, 96000.0, 192000.0}) {
        PluginRig rig(rate);
        rig.plainTone();
        rig.noteOn(0, 60, 0.8f);
        rig.process(int32_t(rate * 0.5));
        EXPECT_EQ(rig.plugin->engine.control.sampleRate, rate);
        // Positions are taken in seconds, not frames: the pitch is measured from 0.2 s to 0.3 s at
        // every rate.
        const size_t from = size_t(rate * 0.2);
        const double f = pitchOf(rig.left.data() + from, size_t(rate * 0.1), rate);
        // The tolerance of 0.5 % is about 9 cents, far less than a semitone, so an engine still
        // running at another of these rates would fail.
        EXPECT_NEAR(f, kC4, kC4 * 0.005) << rate;
        // The tail is 12 s expressed in samples, for example 576000 at 48 kHz.
        EXPECT_EQ(rig.plugin->getTailSamples(), uint32(rate * 12));
    }
}

TEST(Vst3Process, SetupRefusesRatesTheEngineIgnores)
{
    PluginRig rig(48000.0);
    rig.noteOn(0, 60);
    rig.process(64);
    for (double rate : {7999.0, 400001.0, 0.0, -48000.0, std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity()}) {
        ProcessSetup setup{kRealtime, kSample32, 512, rate};
        EXPECT_EQ(rig.plugin->setupProcessing(setup), kResultFalse) << rate;
        EXPECT_EQ(rig.plugin->engine.control.sampleRate, 48000.0);
        // The remembered set-up has to stay with the engine's rate; if only one of them changed,
        // the two would disagree from then on.
        EXPECT_EQ(rig.plugin->currentSetup().sampleRate, 48000.0);
    }
    // The rate is valid here, so it is the 64-bit sample size alone that gets the call refused.
    ProcessSetup doubles{kRealtime, kSample64, 512, 96000.0};
    EXPECT_EQ(rig.plugin->setupProcessing(doubles), kResultFalse);
    EXPECT_EQ(rig.plugin->engine.control.sampleRate, 48000.0);
    // Nothing was freed by the refused calls.
    EXPECT_TRUE(rig.plugin->noteSlots[0].active);
    ProcessSetup ok{kRealtime, kSample32, 512, 8000.0};
    EXPECT_EQ(rig.plugin->setupProcessing(ok), kResultOk);
    // An accepted set-up ends the notes and clears the held keys. 8000 is taken while 7999 was
    // refused above.
    EXPECT_FALSE(rig.plugin->noteSlots[0].active);
    EXPECT_EQ(rig.plugin->engine.heldKeys[1].load(), 0u);
}

TEST(Vst3Process, SixtyFourBitBlocksAreNotRendered)
{
    PluginRig rig;
    rig.noteOn(0, 60);
    rig.process(64);
    // 7.0 is an arbitrary mark: any write to these buffers would change it. The silence flags are
    // set to 9 for the same reason.
    std::vector<double> l(256, 7.0), r(256, 7.0);
    double* channels[2] = {l.data(), r.data()};
    AudioBusBuffers bus;
    bus.numChannels = 2;
    bus.silenceFlags = 9;
    // The 32-bit and 64-bit channel pointers share a union in the SDK, so a process call that
    // ignored the sample size would write floats into these doubles.
    bus.channelBuffers64 = channels;
    ProcessData data;
    data.symbolicSampleSize = kSample64;
    data.numSamples = 256;
    data.numOutputs = 1;
    data.outputs = &bus;
    EXPECT_EQ(rig.plugin->process(data), kResultOk);
    // The double buffers were not written as floats, the flags left as given.
    for (double x : l)
        ASSERT_EQ(x, 7.0);
    EXPECT_EQ(bus.silenceFlags, 9u);
    // Blocks without outputs, one channel or no samples render nothing either.
    data.symbolicSampleSize = kSample32;
    data.numOutputs = 0;
    EXPECT_EQ(rig.plugin->process(data), kResultOk);
    data.numOutputs = 1;
    data.outputs = nullptr;
    EXPECT_EQ(rig.plugin->process(data), kResultOk);
    float one[16] = {};
    float* mono[1] = {one};
    AudioBusBuffers monoBus;
    monoBus.numChannels = 1;
    monoBus.channelBuffers32 = mono;
    data.outputs = &monoBus;
    data.numSamples = 16;
    EXPECT_EQ(rig.plugin->process(data), kResultOk);
    EXPECT_EQ(one[0], 0.0f);
    data.numSamples = 0;
    // A complete stereo bus this time, so the sample count of 0 is the only thing that keeps the
    // block from rendering.
    data.outputs = &rig.lastBus;
    EXPECT_EQ(rig.plugin->process(data), kResultOk);
}

TEST(Vst3Process, SilenceFlagsAfterFiveSecondsWithoutVoices)
{
    PluginRig rig(44100.0);
    // With the shortest release the voice ends soon after the note off, and the idle time starts
    // close to it.
    rig.param(engine::pid::AmpRelease, 0.0);
    rig.noteOn(0, 60);
    rig.process(512);
    EXPECT_EQ(rig.lastBus.silenceFlags, 0u);
    rig.noteOff(0, 60);
    int32_t blocks = 0;
    // Stops at the first flagged block. The cap of 1000 blocks is about 11.6 s at 44.1 kHz, so a
    // flag that never comes fails the test instead of hanging it.
    for (; blocks < 1000 && rig.lastBus.silenceFlags == 0; ++blocks)
        rig.process(512);
    // Silence is flagged once more than 5 s of idle frames have passed.
    EXPECT_EQ(rig.lastBus.silenceFlags, 3u);
    EXPECT_GE(blocks * 512, int32_t(44100 * 5));
    // Five seconds are 220500 frames; the extra half second leaves room for the release and for
    // whole blocks of 512.
    EXPECT_LE(blocks * 512, int32_t(44100 * 5.5));
    rig.noteOn(0, 60);
    rig.process(512);
    // The flag must go in the same block in which a note starts, or the host could drop that
    // sound.
    EXPECT_EQ(rig.lastBus.silenceFlags, 0u);
}

TEST(Vst3Process, HeldKeysOnlyForKeys0To127)
{
    PluginRig rig;
    // The valid keys are the two ends of the range, mixed with values just outside it and at the
    // limits of int16, which would index far beyond the four words.
    for (int16 key : {int16(-1), int16(-32768), int16(128), int16(32767), int16(0), int16(127)})
        rig.noteOn(0, key);
    rig.process(64);
    // Only keys 0 and 127 set bits; the neighbouring memory stays untouched.
    EXPECT_EQ(rig.plugin->engine.heldKeys[0].load(), 1u);
    EXPECT_EQ(rig.plugin->engine.heldKeys[1].load(), 0u);
    EXPECT_EQ(rig.plugin->engine.heldKeys[2].load(), 0u);
    // Key 127 is the last bit of the last word: 127 = 3 * 32 + 31.
    EXPECT_EQ(rig.plugin->engine.heldKeys[3].load(), 1u << 31);
    for (int16 key : {int16(-1), int16(-32768), int16(128), int16(32767), int16(0), int16(127)})
        rig.noteOff(0, key);
    rig.process(64);
    for (auto& w : rig.plugin->engine.heldKeys)
        EXPECT_EQ(w.load(), 0u);
}

TEST(Vst3Process, VelocityLimitedAndNonFiniteNotesIgnored)
{
    PluginRig rig;
    rig.noteOn(0, 60, 3.0f);
    rig.noteOn(0, 61, std::numeric_limits<float>::quiet_NaN());
    // Velocity and key are fine here; the infinite tuning alone makes the note be dropped.
    rig.noteOn(0, 62, 0.5f, -1, 0, std::numeric_limits<float>::infinity());
    rig.process(64);
    EXPECT_EQ(rig.soundingVoices(), 1);
    EXPECT_FLOAT_EQ(rig.plugin->noteSlots[0].base.velocity, 1.0f);
    // The limited velocity of 1.0 gives 0.65 + 0.15 = 0.8; the unlimited 3.0 would have given a
    // far larger gain.
    EXPECT_FLOAT_EQ(rig.plugin->noteSlots[0].base.gainLeft, 0.8f);
    // A conforming velocity is kept as sent.
    rig.noteOn(0, 64, 0.5f);
    rig.process(64);
    EXPECT_FLOAT_EQ(rig.plugin->noteSlots[1].base.velocity, 0.5f);
    // The gain goes with the square of the velocity: 0.65 * 0.5 * 0.5 + 0.15 = 0.3125.
    EXPECT_FLOAT_EQ(rig.plugin->noteSlots[1].base.gainLeft, 0.65f * 0.25f + 0.15f);
}

TEST(Vst3Process, FortyNinthNoteStealsTheOldestReleasedFirst)
{
    PluginRig rig;
    // Voices are handed out in order, so key 30 + k sits in slot k, and key 40, released below, is
    // slot 10.
    for (int16 k = 0; k < 48; ++k)
        rig.noteOn(0, int16(30 + k));
    rig.process(64);
    ASSERT_EQ(rig.soundingVoices(), 48);
    rig.noteOff(0, 40);  // voice 10 released
    rig.process(64);
    // Key 100 lies outside the 30 to 77 already playing, so finding it in a slot proves that the
    // slot was taken over.
    rig.noteOn(0, 100);
    rig.process(64);
    EXPECT_EQ(rig.plugin->noteSlots[10].key, 100);
    rig.noteOn(0, 101);  // none released: the oldest, voice 0
    rig.process(64);
    EXPECT_EQ(rig.plugin->noteSlots[0].key, 101);
}

TEST(Vst3Process, DeactivationEndsEveryNote)
{
    PluginRig rig;
    // The pedal is down, so the test also covers the sustain state, which deactivation has to
    // clear along with the note.
    rig.param(kSustainParam, 1.0);
    rig.noteOn(0, 60);
    rig.process(256);
    rig.plugin->setActive(false);
    EXPECT_EQ(rig.soundingVoices(), 0);
    EXPECT_FALSE(rig.plugin->sustainOn);
    // A channel of -1 marks a slot that belongs to no note.
    EXPECT_EQ(rig.plugin->noteSlots[0].channel, -1);
    EXPECT_EQ(rig.plugin->engine.heldKeys[1].load(), 0u);
    rig.plugin->setActive(true);
    rig.process(48000);
    // Only the output stage's DC blocker still settles.
    EXPECT_LT(peakOf(rig.left.data(), 48000), 1e-3f);
    // The last 1000 of the 48000 frames have a limit a hundred times lower, so what is left must
    // fade away and not stay as a constant offset.
    EXPECT_LT(peakOf(rig.left.data() + 47000, 1000), 1e-5f);
}

// A careless or hostile host: random block sizes, events of every kind with
// values from anywhere, parameter points for every id, processing switched off
// and on, deactivation, rate changes and states from the stream. The output
// stays finite and limited, and after all notes off nothing is left sounding.
void hostileHostRun(uint32_t seed, int32_t blocks)
{
    PluginRig rig(48000.0);
    // All choices draw from this one generator, so a seed and block count repeat a run with the
    // same standard library. An added or moved pick changes everything drawn after it.
    std::mt19937 random(seed);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
    auto pick = [&](int32_t a, int32_t b) { return std::uniform_int_distribution<int32_t>(a, b)(random); };
    const double specials[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(), 1e30, -1e30, 0.0, 1.0, -0.5, 2.0};
    // About one value in six comes from the list above. Its nine entries match the index range 0
    // to 8, so the two have to change together.
    auto value = [&]() { return pick(0, 5) == 0 ? specials[pick(0, 8)] : uniform(0.0, 1.0); };
    // Taken before any random input: it is the material for the damaged states in the loop and the
    // known sound to go back to at the end.
    const std::vector<char> good = rig.saveState();
    for (int32_t b = 0; b < blocks; ++b) {
        // About one block in ten has no frames, and its events and points still have to be
        // handled.
        const int32_t frames = pick(0, 9) == 0 ? 0 : pick(1, 2048);
        const int32_t eventCount = pick(0, 12);
        for (int32_t e = 0; e < eventCount; ++e) {
            Event ev{};
            // One event in ten takes any type. Numbers above 65535 wrap in the cast, so 65536
            // becomes type 0 again.
            ev.type = uint16(pick(0, 9) == 0 ? pick(0, 70000) : pick(0, 4));
            // Offsets reach up to 100 frames beyond either end and come in no order, which the
            // plug-in has to clamp.
            ev.sampleOffset = pick(-100, frames + 100);
            ev.busIndex = pick(-1, 2);
            switch (ev.type) {
            case Event::kNoteOnEvent:
                ev.noteOn.channel = int16(pick(-1, 99));
                ev.noteOn.pitch = int16(pick(0, 3) == 0 ? pick(-32768, 32767) : pick(0, 127));
                ev.noteOn.velocity = float(value());
                ev.noteOn.tuning = float(pick(0, 3) == 0 ? value() * 1e4 : 0.0);
                ev.noteOn.noteId = pick(-1, 20);
                break;
            case Event::kNoteOffEvent:
                ev.noteOff.channel = int16(pick(-1, 99));
                ev.noteOff.pitch = int16(pick(0, 3) == 0 ? pick(-32768, 32767) : pick(0, 127));
                ev.noteOff.noteId = pick(-1, 20);
                break;
            case Event::kPolyPressureEvent:
                ev.polyPressure.channel = int16(pick(-1, 99));
                ev.polyPressure.pitch = int16(pick(0, 127));
                ev.polyPressure.pressure = float(value());
                ev.polyPressure.noteId = pick(-1, 20);
                break;
            case Event::kNoteExpressionValueEvent:
                ev.noteExpressionValue.typeId = uint32(pick(0, 8));
                ev.noteExpressionValue.noteId = pick(-1, 20);
                ev.noteExpressionValue.value = value();
                break;
            default:
                break;
            }
            rig.events.addEvent(ev);
        }
        const int32_t points = pick(0, 6);
        for (int32_t i = 0; i < points; ++i) {
            const int32_t which = pick(0, 3);
            // The first three ranges hold 185 + 3 + 128 = 316 ids, the number of parameters the
            // plug-in reports. The fourth reaches well beyond them, so many of its ids are
            // unknown.
            const ParamID id = which == 0   ? ParamID(pick(0, 184))
                               : which == 1 ? ParamID(pick(1000, 1002))
                               : which == 2 ? ParamID(pick(2000, 2127))
                                            : ParamID(pick(0, 100000));
            // Keep the sound audible and bounded: the volume is left as it is.
            if (id == ParamID(engine::pid::MasterVolume))
                continue;
            rig.param(id, value(), pick(-10, frames + 10));
        }
        if (pick(0, 200) == 0) {
            // The tempo may become NaN, infinite or negative, and it stays in the context for the
            // following blocks until it is drawn again.
            rig.context.tempo = value() * 400.0;
        }
        // Each of the four cases comes up once in 301 blocks on average, so a run of 800 blocks
        // sees about ten of them.
        switch (pick(0, 300)) {
        case 0:
            rig.plugin->setProcessing(false);
            rig.plugin->setProcessing(true);
            break;
        case 1:
            rig.plugin->setActive(false);
            rig.plugin->setActive(true);
            break;
        case 2: {
            // The maximum block of 2048 matches the largest frame count drawn above, so process
            // stays within what was set up.
            ProcessSetup setup{kRealtime, kSample32, 2048, pick(0, 1) ? 44100.0 : 96000.0};
            rig.plugin->setupProcessing(setup);
            break;
        }
        case 3: {
            std::vector<char> bytes = good;
            // Overwrites up to 20 bytes of the valid state, so much of it still looks right and
            // gets further into the reader than pure noise would.
            for (int32_t i = pick(0, 20); i > 0; --i)
                bytes[size_t(pick(0, int32_t(bytes.size()) - 1))] = char(pick(0, 255));
            if (pick(0, 1))
                bytes.resize(size_t(pick(0, int32_t(bytes.size()))));
            // The result is not checked: a damaged state may be refused or accepted, and what
            // counts is the output from here on.
            rig.loadState(bytes);
            break;
        }
        default:
            break;
        }
        rig.process(frames);
        for (int32_t i = 0; i < frames; ++i) {
            // A failed ASSERT returns from this function at once, which is why it is void; the
            // block number is printed to help repeat the case.
            ASSERT_TRUE(std::isfinite(rig.left[size_t(i)]) && std::isfinite(rig.right[size_t(i)])) << b;
            ASSERT_LT(std::fabs(rig.left[size_t(i)]), 1.5f) << b;
            ASSERT_LT(std::fabs(rig.right[size_t(i)]), 1.5f) << b;
        }
    }
    // All notes off under the sound the run began with (the random automation
    // may have latched the arpeggiator): the pedal up and every held key of
    // every channel released; then every voice ends.
    ASSERT_EQ(rig.loadState(good), kResultOk);
    // The pedal goes up before the note offs are sent; with it down they would only turn the notes
    // into sustained ones.
    rig.param(kSustainParam, 0.0);
    rig.process(16);
    for (int32_t i = 0; i < engine::kMaxVoices; ++i) {
        const PluginNoteSlot& s = rig.plugin->noteSlots[i];
        // Each active slot sends one note off with id -1, which ends one matching note. Two slots
        // with the same channel and key therefore send two, and both are released.
        if (s.active)
            rig.noteOff(0, int16(s.key), -1, int16(s.channel));
    }
    rig.process(16);
    for (const PluginNoteSlot& s : rig.plugin->noteSlots)
        EXPECT_FALSE(s.active || s.sustained);
    // At most 468 blocks, 20 s at 48 kHz or about 10 s if the run ended at 96 kHz. The loop stops
    // as soon as no voice is active.
    for (int32_t i = 0; i < 48000 * 20 / 2048 && rig.plugin->engine.anyVoiceActive(); ++i)
        rig.process(2048);
    for (int32_t i = 0; i < engine::kMaxVoices; ++i) {
        const engine::Voice& v = rig.plugin->engine.voices[i];
        const PluginNoteSlot& s = rig.plugin->noteSlots[i];
        EXPECT_FALSE(v.active) << i << " slot ch " << s.channel << " key " << s.key << " released "
                               << int(v.released) << " holder " << int(v.holder);
    }
}

TEST(Vst3Hostile, SeededHostileHostLoop)
{
    // Both variables are optional and let one run be repeated or made longer without a rebuild.
    // Text that is not a number is read as 0 by strtoul and strtol.
    const char* seedText = std::getenv("KZ_VST3_HOSTILE_SEED");
    const char* blockText = std::getenv("KZ_VST3_HOSTILE_BLOCKS");
    const uint32_t seed = seedText ? uint32_t(std::strtoul(seedText, nullptr, 10)) : 20261222u;
    const int32_t blocks = blockText ? int32_t(std::strtol(blockText, nullptr, 10)) : 800;
    hostileHostRun(seed, blocks);
}

TEST(Vst3Process, MappedControllersMoveTheirParameterAndTellTheHost)
{
    // The profile is chosen by a free function and not through a plug-in, so it is set before the
    // rig is made and put back to automatic at the end for later tests.
    engine::selectControllerProfile(engine::kControllerStandard);
    PluginRig rig;
    // Knob mapping off: the controller moves nothing.
    rig.plugin->engine.mapControllerKnobs.store(0);
    const float before = rig.plugin->engine.params[engine::pid::FilterCutoff].load();
    rig.param(kFirstControllerParam + 74, 0.3);
    rig.process(32);
    EXPECT_EQ(rig.plugin->engine.params[engine::pid::FilterCutoff].load(), before);
    // The host must not be told of a change that did not take place.
    EXPECT_EQ(rig.outChanges.getParameterCount(), 0);
    // On: controller 74 drives the cutoff, and the host hears of it.
    rig.plugin->engine.mapControllerKnobs.store(1);
    rig.param(kFirstControllerParam + 74, 0.3);
    rig.process(32);
    EXPECT_FLOAT_EQ(rig.plugin->engine.params[engine::pid::FilterCutoff].load(), 0.3f);
    // Exactly one queue: the host hears of the cutoff that moved, not of the controller that moved
    // it.
    ASSERT_EQ(rig.outChanges.getParameterCount(), 1);
    IParamValueQueue* q = rig.outChanges.getParameterData(0);
    EXPECT_EQ(q->getParameterId(), ParamID(engine::pid::FilterCutoff));
    int32 offset = -1;
    ParamValue v = 0;
    ASSERT_EQ(q->getPoint(0, offset, v), kResultOk);
    EXPECT_EQ(offset, 0);
    EXPECT_FLOAT_EQ(float(v), 0.3f);
    // The mod wheel, which no knob of this layout takes, reaches the engine.
    rig.param(kModWheelParam, 0.45);
    rig.process(32);
    EXPECT_FLOAT_EQ(rig.plugin->engine.modWheel.load(), 0.45f);
    // True means that a knob took the controller. Controller 1, the mod wheel, has none in this
    // layout and gives false. Both calls also show that the list of outgoing changes may be null.
    EXPECT_TRUE(rig.plugin->controlChange(74, 0.5f, nullptr));
    EXPECT_FALSE(rig.plugin->controlChange(1, 0.5f, nullptr));
    engine::selectControllerProfile(engine::kControllerAutomatic);
}
