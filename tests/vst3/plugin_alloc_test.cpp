// Allocation failure at every entry the host calls: the n-th allocation on the
// calling thread fails, for every n until the call succeeds. No exception leaves
// the plug-in, the call reports an error and nothing is half changed.
#include <gtest/gtest.h>

#include "engine/params.h"
#include "engine/state.h"
#include "hosts/vst3/plugin_factory.h"
#include "plugin_rig.h"
#include "public.sdk/source/vst/hosting/hostclasses.h"
#include "tests/support/test_allocator.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

// Walks the host's calls through a failure at each of their allocations in turn.
// failEveryAllocation arms the trap, makes the call, disarms the trap and hands a run that hit it
// to the test's own check; it returns the first n at which the trap was not reached. A failure may
// also be absorbed, with the call still succeeding, so several checks release or terminate what
// such a run left behind before the next one starts.
extern "C" IPluginFactory* PLUGIN_API GetPluginFactory();

namespace {

// Runs `call` with the n-th allocation failing, n = 0, 1, 2, ..., until a run
// completes without a failed allocation. `failed` checks a run that hit one.
template <class Call, class Failed>
int failEveryAllocation(Call call, Failed failed)
{
    // The bound ends the test with a failure if a call keeps reaching the trap however large n
    // grows.
    for (long n = 0; n < 100000; ++n) {
        test_support::failAllocationAfter(n);
        call();
        // Disarmed before the check runs, because the expectations and clean-up in it may allocate
        // themselves and must not meet a trap that is still waiting.
        test_support::stopFailingAllocations();
        if (!test_support::allocationFailed())
            return int(n);
        failed(n);
    }
    ADD_FAILURE() << "never completed";
    return -1;
}

}  // namespace

TEST(Vst3AllocationFailure, FactoryAndInstanceCreation)
{
    IPluginFactory* factory = nullptr;
    failEveryAllocation([&] { factory = GetPluginFactory(); },
                        [&](long) {
                            // A factory can exist even though an allocation failed; it is released
                            // here so that the next run does not overwrite the only pointer to it.
                            if (factory)
                                factory->release();
                            factory = nullptr;
                        });
    ASSERT_NE(factory, nullptr);
    void* obj = nullptr;
    const int n = failEveryAllocation(
        [&] {
            // Cleared before each run, so that a non-null pointer after an error can only come
            // from this call.
            obj = nullptr;
            const tresult r = factory->createInstance(reinterpret_cast<FIDString>(kPluginClassId),
                                                      reinterpret_cast<FIDString>(IAudioProcessor::iid.toTUID()), &obj);
            if (r != kResultOk) {
                EXPECT_EQ(obj, nullptr);
            }
        },
        [&](long) {
            // The void pointer holds the interface that was asked for, so it is cast to
            // IAudioProcessor and to nothing else before the release.
            if (obj)
                static_cast<IAudioProcessor*>(obj)->release();
            obj = nullptr;
        });
    // Zero would mean that creation never reached the trap and no failure was tried at all.
    EXPECT_GT(n, 0);
    ASSERT_NE(obj, nullptr);
    static_cast<IAudioProcessor*>(obj)->release();
    factory->release();
}

TEST(Vst3AllocationFailure, InitializeLeavesNoHalfBuiltPlugin)
{
    FUnknown* unknown = createPluginInstance(nullptr);
    // The way down goes through IAudioProcessor, as a class with several interfaces contains
    // several FUnknown bases and a direct cast would be ambiguous.
    auto* plugin = static_cast<Plugin*>(static_cast<IAudioProcessor*>(unknown));
    auto* app = new HostApplication();
    tresult r = kResultOk;
    const int n = failEveryAllocation([&] { r = plugin->initialize(app); },
                                      [&](long at) {
                                          if (r == kResultOk) {
                                              // The failure was absorbed on the way (the
                                              // controller settings); start again.
                                              plugin->terminate();
                                              return;
                                          }
                                          // A refused initialize must leave the plug-in empty. The
                                          // next run calls initialize again without a terminate in
                                          // between, so leftovers would also add up.
                                          EXPECT_EQ(plugin->getParameterCount(), 0) << at;
                                          EXPECT_EQ(plugin->getBusCount(kAudio, kOutput), 0) << at;
                                          EXPECT_EQ(plugin->getBusCount(kEvent, kInput), 0) << at;
                                      });
    // A small count would mean that most of the building of parameters and buses was never put to
    // the test.
    EXPECT_GT(n, 100);
    EXPECT_EQ(r, kResultOk) << n;
    EXPECT_EQ(plugin->getParameterCount(), 316);
    plugin->terminate();
    plugin->release();
    delete app;
}

TEST(Vst3AllocationFailure, SetupKeepsTheOldRateAndNotes)
{
    PluginRig rig(48000.0);
    rig.noteOn(0, 60);
    rig.process(64);
    ProcessSetup setup{kRealtime, kSample32, 512, 96000.0};
    tresult r = kResultOk;
    failEveryAllocation([&] { r = rig.plugin->setupProcessing(setup); },
                        [&](long at) {
                            // Here no failure may be absorbed: each one has to be reported. The
                            // old rate and the sounding note show that nothing was given up before
                            // the new memory was there.
                            EXPECT_NE(r, kResultOk) << at;
                            EXPECT_EQ(rig.plugin->engine.control.sampleRate, 48000.0) << at;
                            EXPECT_TRUE(rig.plugin->noteSlots[0].active) << at;
                        });
    EXPECT_EQ(r, kResultOk);
    EXPECT_EQ(rig.plugin->engine.control.sampleRate, 96000.0);
}

TEST(Vst3AllocationFailure, StateCallsChangeNothingWhenMemoryRunsOut)
{
    PluginRig other;
    other.param(engine::pid::FilterCutoff, 0.3);
    other.process(16);
    const std::vector<char> saved = other.saveState();
    PluginRig rig;
    // The whole state as bytes, so a change to any saved value shows in the comparison and not
    // just one to the cutoff.
    const std::vector<uint8_t> before = engine::Synth::writeState(rig.plugin->engine);
    tresult r = kResultOk;
    failEveryAllocation([&] { r = rig.loadState(saved); },
                        [&](long at) {
                            // Only a reported error promises an unchanged engine; a run that
                            // absorbed its failure may have loaded the state.
                            if (r != kResultOk) {
                                EXPECT_EQ(engine::Synth::writeState(rig.plugin->engine), before) << at;
                            }
                        });
    EXPECT_EQ(r, kResultOk);
    EXPECT_FLOAT_EQ(rig.plugin->engine.params[engine::pid::FilterCutoff].load(), 0.3f);

    failEveryAllocation(
        [&] {
            // Each run writes to a new stream, so the part written by a failed run is not carried
            // on. The empty check asks only that no exception escapes.
            MemoryStream out;
            r = rig.plugin->getState(&out);
        },
        [&](long) {});
    EXPECT_EQ(r, kResultOk);
}

TEST(Vst3AllocationFailure, ViewCreationAndAttach)
{
    PluginRig rig;
    IPlugView* view = nullptr;
    failEveryAllocation([&] { view = rig.plugin->createView("editor"); },
                        [&](long at) {
                            EXPECT_EQ(view, nullptr) << at;
                            EXPECT_EQ(rig.plugin->currentView, nullptr) << at;
                            // The one reference is the rig's own; a view that was not completed
                            // must not keep another.
                            EXPECT_EQ(rig.plugin->getRefCount(), 1) << at;
                        });
    ASSERT_NE(view, nullptr);
    // Just the address of a local, not a window, handed over under the "HWND" platform type.
    int parent = 0;
    tresult r = kResultOk;
    auto* v = static_cast<Plugin::View*>(view);
    failEveryAllocation([&] { r = view->attached(&parent, "HWND"); },
                        [&](long at) {
                            if (r != kResultOk) {
                                EXPECT_EQ(v->panel, nullptr) << at;
                            } else {
                                // The view was attached in spite of the failure and has to be
                                // detached, so that the next attached call starts from the same
                                // point.
                                view->removed();
                            }
                        });
    EXPECT_EQ(r, kResultOk);
    EXPECT_NE(v->panel, nullptr);
    // The successful last run left the view attached, so it is detached before its reference is
    // given up.
    view->removed();
    view->release();
}
