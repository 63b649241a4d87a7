// The sound in the host's project: round trip, restart flag, the host's usual
// restore order, refused counts and mangled streams, the multicore flag, and
// state calls on a second thread while the audio thread processes.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>

#include "engine/params.h"
#include "engine/state.h"
#include "plugin_rig.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// Saves the state of one plug-in, feeds it to another or back to the same one, and compares engine
// values, controller values and rendered sound. A stream is a four-byte count, lowest byte first,
// followed by the body that the engine writes; withCount joins any count to any body, which is how
// the malformed streams are made. Parameters set on a rig are only queued, so the tests run a
// short block before saving. The last test repeats loads and saves on a second thread while blocks
// are being rendered.
std::vector<char> withCount(uint32_t count, const std::vector<char>& body)
{
    std::vector<char> out(4 + body.size());
    // Written byte by byte so the layout does not depend on the machine: a count of 300 becomes 2C
    // 01 00 00 in hex.
    out[0] = char(count & 0xff);
    out[1] = char((count >> 8) & 0xff);
    out[2] = char((count >> 16) & 0xff);
    out[3] = char((count >> 24) & 0xff);
    // An empty vector may return a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (!body.empty())
        std::memcpy(out.data() + 4, body.data(), body.size());
    return out;
}

// Copies the atomics into plain floats so that two engines can be compared with one EXPECT_EQ.
std::vector<float> paramsOf(const Plugin* p)
{
    std::vector<float> v(engine::kParamCount);
    for (int i = 0; i < engine::kParamCount; ++i)
        v[size_t(i)] = p->engine.params[i].load();
    return v;
}

// Renders one note from a fresh start and returns the left channel.
std::vector<float> noteRender(PluginRig& rig)
{
    // Switching off and on gives both rigs of a comparison the same starting point. At 48000 Hz
    // the note is held for 200 ms and its release is rendered for another 200 ms.
    rig.plugin->setActive(false);
    rig.plugin->setActive(true);
    rig.scheduleNoteOn(0, 57);
    rig.scheduleNoteOff(9600, 57);
    rig.render(19200, 512);
    return rig.left;
}

}  // namespace

TEST(Vst3State, RoundTripGivesTheSameSoundAndParameterValues)
{
    PluginRig a;
    a.param(engine::pid::FilterCutoff, 0.31);
    a.param(engine::pid::Osc1Detune, 0.77);
    a.param(engine::pid::DelayMix, 0.4);
    // Moves the queued values into the engine; without this block the save would hold the old
    // ones.
    a.process(16);
    a.plugin->engine.mapControllerKnobs.store(1);
    const std::vector<char> saved = a.saveState();
    // Nothing is processed between the two saves, so the host's stream must be this blob behind
    // its count, byte for byte.
    const std::vector<uint8_t> blob = engine::Synth::writeState(a.plugin->engine);
    ASSERT_EQ(saved.size(), blob.size() + 4);
    // The casts to uint8_t keep a byte above 127 from being sign-extended and spoiling the sum.
    EXPECT_EQ(uint8_t(saved[0]) | uint8_t(saved[1]) << 8 | uint8_t(saved[2]) << 16 | uint8_t(saved[3]) << 24,
              int(blob.size()));
    EXPECT_EQ(std::memcmp(saved.data() + 4, blob.data(), blob.size()), 0);

    PluginRig b;
    // Counted after construction, so restarts requested during setup cannot be mistaken for the
    // one the load must cause.
    const size_t restartsBefore = b.handler.restarts.size();
    ASSERT_EQ(b.loadState(saved), kResultOk);
    EXPECT_EQ(paramsOf(b.plugin), paramsOf(a.plugin));
    // The value shown to the host and the value the engine plays are read separately, and a load
    // has to update both.
    for (int i = 0; i < engine::kParamCount; ++i)
        EXPECT_FLOAT_EQ(float(b.plugin->getParamNormalized(ParamID(i))), b.plugin->engine.params[i].load()) << i;
    ASSERT_EQ(b.handler.restarts.size(), restartsBefore + 1);
    EXPECT_EQ(b.handler.restarts.back(), 4);
    EXPECT_EQ(b.plugin->engine.mapControllerKnobs.load(), 1);
    // The same sound; the engines' histories differ only in smoothing states.
    const std::vector<float> x = noteRender(a), y = noteRender(b);
    ASSERT_EQ(x.size(), y.size());
    double diff = 0.0;
    for (size_t i = 0; i < x.size(); ++i)
        diff = std::max(diff, double(std::fabs(x[i] - y[i])));
    // Makes sure there is a real signal to compare. The limit below is relative: a peak of 0.5
    // allows a difference of just under 0.005.
    EXPECT_GT(rmsOf(x.data(), x.size()), 0.01);
    EXPECT_LT(diff, 0.01 * peakOf(x.data(), x.size()));
}

TEST(Vst3State, HostRestoreOrderEndsWithTheSavedSound)
{
    PluginRig a;
    a.param(engine::pid::FilterCutoff, 0.2);
    a.process(16);
    const std::vector<char> saved = a.saveState();
    PluginRig b;
    // The host restores the component, then hands the same stream to the
    // controller, then the controller's own saved state (also ours).
    MemoryStream component(const_cast<char*>(saved.data()), TSize(saved.size()));
    ASSERT_EQ(static_cast<IComponent*>(b.plugin)->setState(&component), kResultOk);
    // The first call has moved the read position, so the stream must be rewound before the
    // controller reads it from the count again.
    component.seek(0, IBStream::kIBSeekSet, nullptr);
    EXPECT_EQ(b.plugin->setComponentState(&component), kResultOk);
    MemoryStream controller(const_cast<char*>(saved.data()), TSize(saved.size()));
    EXPECT_EQ(static_cast<IEditController*>(b.plugin)->setState(&controller), kResultOk);
    EXPECT_EQ(paramsOf(b.plugin), paramsOf(a.plugin));
    EXPECT_FLOAT_EQ(float(b.plugin->getParamNormalized(engine::pid::FilterCutoff)), 0.2f);
}

TEST(Vst3State, RefusedStreamsChangeNothing)
{
    PluginRig rig;
    rig.param(engine::pid::FilterCutoff, 0.42);
    rig.process(16);
    const std::vector<char> good = rig.saveState();
    const std::vector<char> body(good.begin() + 4, good.end());
    const std::vector<uint8_t> before = engine::Synth::writeState(rig.plugin->engine);
    const int32_t changes = rig.plugin->engine.changeCount.load();
    const double shown = rig.plugin->getParamNormalized(engine::pid::FilterCutoff);

    std::vector<char> wrongMagic = body;
    wrongMagic[0] = 'X';
    std::vector<char> truncated(body.begin(), body.begin() + 30);
    std::vector<char> zeroed(body.size(), 0);
    // In order: no bytes, fewer bytes than a count needs, a zero count, one byte over 1 MiB, the
    // largest count (-1 if taken as signed), a count with no body, a damaged first byte, a body
    // cut to 30 bytes with a matching count, and a body of zeros.
    const std::vector<std::vector<char>> refused = {
        {},
        {1, 0},
        withCount(0, body),
        withCount(1048577, body),
        withCount(0xFFFFFFFFu, body),
        withCount(uint32_t(body.size()), {}),
        withCount(uint32_t(body.size()), wrongMagic),
        withCount(uint32_t(truncated.size()), truncated),
        withCount(uint32_t(body.size()), zeroed),
    };
    for (size_t i = 0; i < refused.size(); ++i) {
        // The same rig takes every stream, so each refusal is checked at once against the
        // snapshots; the index tells which entry left a change behind.
        EXPECT_NE(rig.loadState(refused[i]), kResultOk) << i;
        EXPECT_EQ(engine::Synth::writeState(rig.plugin->engine), before) << i;
        EXPECT_EQ(rig.plugin->engine.changeCount.load(), changes) << i;
        EXPECT_EQ(rig.plugin->getParamNormalized(engine::pid::FilterCutoff), shown) << i;
    }
    EXPECT_EQ(rig.plugin->setState(nullptr), kResultFalse);
    EXPECT_EQ(rig.plugin->getState(nullptr), kResultFalse);
    // A count larger than the bytes that follow: what is there is read.
    EXPECT_EQ(rig.loadState(withCount(uint32_t(body.size() + 1000), body)), kResultOk);
}

TEST(Vst3State, SavedMulticoreOffStopsTheWorkers)
{
    PluginRig rig(48000.0, true);
    rig.plugin->setMultiCore(true);
    ASSERT_EQ(rig.plugin->engine.multiCore, 1);
    PluginRig single;
    ASSERT_EQ(single.plugin->engine.multiCore, 0);
    const std::vector<char> saved = single.saveState();
    // Read after setMultiCore(true) above, so that the switch made by the test itself is not
    // counted.
    const int32_t changes = rig.plugin->engine.changeCount.load();
    ASSERT_EQ(rig.loadState(saved), kResultOk);
    EXPECT_EQ(rig.plugin->engine.multiCore, 0);
    EXPECT_EQ(rig.plugin->engine.pool.workerCount(), 0);
    // One for the load, one for the multicore switch.
    EXPECT_EQ(rig.plugin->engine.changeCount.load(), changes + 2);
}

// A stream that fails to write after a number of bytes.
class FailingStream : public MemoryStream {
public:
    explicit FailingStream(int32 room) : room(room) {}
    tresult PLUGIN_API write(void* buffer, int32 numBytes, int32* written) override
    {
        // A write that does not fit is refused whole and leaves the remaining room as it was; a
        // caller may pass null for written.
        if (numBytes > room) {
            if (written)
                *written = 0;
            return kResultFalse;
        }
        room -= numBytes;
        return MemoryStream::write(buffer, numBytes, written);
    }
    int32 room;
};

TEST(Vst3State, AFailedWriteIsReported)
{
    PluginRig rig;
    // No room fails at the start; four bytes are enough for the count but not for the body, so a
    // failure after the count must be reported too.
    FailingStream none(0), head(4);
    EXPECT_EQ(rig.plugin->getState(&none), kResultFalse);
    EXPECT_EQ(rig.plugin->getState(&head), kResultFalse);
}

TEST(Vst3StateStress, StateCallsOnASecondThreadWhileProcessing)
{
    PluginRig rig(48000.0, true);
    rig.plugin->setMultiCore(true);
    PluginRig other;
    other.param(engine::pid::FilterCutoff, 0.3);
    other.param(engine::pid::ReverbMix, 0.5);
    other.process(16);
    // Both states are taken before the thread starts. The first has multicore on and the second
    // off, so alternating them also starts and stops the workers during processing.
    const std::vector<char> a = rig.saveState();
    const std::vector<char> b = other.saveState();
    std::atomic<bool> stop{false};
    std::thread states([&] {
        // Ends after 200 rounds or when the audio loop finishes, whichever comes first.
        for (int i = 0; i < 200 && !stop.load(); ++i) {
            EXPECT_EQ(rig.loadState(i % 2 ? a : b), kResultOk);
            MemoryStream out;
            EXPECT_EQ(rig.plugin->getState(&out), kResultOk);
        }
    });
    for (int i = 0; i < 600; ++i) {
        if (i % 40 == 0)
            rig.noteOn(0, int16(48 + i % 24));
        // Subtracting 20 finds the pitch started half a cycle earlier: block 40 starts 48 + 16 =
        // 64, and block 60 stops 48 + (60 - 20) % 24 = 64.
        if (i % 40 == 20)
            rig.noteOff(0, int16(48 + (i - 20) % 24));
        rig.process(256);
        // Each block is written from frame 0, so these 256 samples are the ones just rendered.
        for (int k = 0; k < 256; ++k)
            ASSERT_TRUE(std::isfinite(rig.left[size_t(k)]));
    }
    stop.store(true);
    states.join();
}
