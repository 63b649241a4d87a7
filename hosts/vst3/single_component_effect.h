// Processor and edit controller in one object on the SDK's interfaces: the
// controller side is the SDK's EditControllerEx1, the component and processor
// sides (buses, arrangements, set-up) are added here. One setState / getState
// serves both the component and the controller.
#pragma once

#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/ivstcomponent.h"
#include "public.sdk/source/vst/vstbus.h"
#include "public.sdk/source/vst/vsteditcontroller.h"

namespace Steinberg {
namespace Vst {

// Joins the SDK's edit controller with the component and processor interfaces, so that the host
// talks to a single object with a single reference count. A subclass adds its buses through the
// add methods; the bus queries and arrangement calls then work on those lists. It also supplies
// the state and process overrides, while currentSetup gives it the last set-up accepted from the
// host.
class SingleComponentEffect : public EditControllerEx1,
                              public IComponent,
                              public IAudioProcessor,
                              public IProcessContextRequirements {
public:
    // Leaves the four bus lists empty, so the host sees no buses until the add methods have run.
    SingleComponentEffect();
    ~SingleComponentEffect() override;

    // ---- buses ------------------------------------------------------------------
    AudioBus* addAudioInput(const TChar* name, SpeakerArrangement arr, BusType type = kMain,
                            int32 flags = BusInfo::kDefaultActive);
    // The order of the calls sets the host's bus index: the first output added is index 0. The
    // list owns the returned bus.
    AudioBus* addAudioOutput(const TChar* name, SpeakerArrangement arr, BusType type = kMain,
                             int32 flags = BusInfo::kDefaultActive);
    EventBus* addEventInput(const TChar* name, int32 channels = 16, BusType type = kMain,
                            int32 flags = BusInfo::kDefaultActive);
    EventBus* addEventOutput(const TChar* name, int32 channels = 16, BusType type = kMain,
                             int32 flags = BusInfo::kDefaultActive);
    // Empties inputs and outputs together; event buses are untouched.
    tresult removeAudioBusses();
    tresult removeEventBusses();

    // ---- IPluginBase ----------------------------------------------------------------
    tresult PLUGIN_API initialize(FUnknown* context) override;
    // Removes parameters and buses as well, so an override should call this version and must not
    // use its bus pointers afterwards.
    tresult PLUGIN_API terminate() override;

    // ---- IEditController: the component state reaches this object already -----------
    tresult PLUGIN_API setComponentState(IBStream* state) override;

    // ---- IComponent -------------------------------------------------------------------
    tresult PLUGIN_API getControllerClassId(TUID classId) override;
    tresult PLUGIN_API setIoMode(IoMode mode) override;
    // Gives 0 for an unknown media type or direction instead of an error.
    int32 PLUGIN_API getBusCount(MediaType type, BusDirection dir) override;
    tresult PLUGIN_API getBusInfo(MediaType type, BusDirection dir, int32 index, BusInfo& info) override;
    tresult PLUGIN_API getRoutingInfo(RoutingInfo& inInfo, RoutingInfo& outInfo) override;
    tresult PLUGIN_API activateBus(MediaType type, BusDirection dir, int32 index, TBool state) override;
    tresult PLUGIN_API setActive(TBool state) override;
    // One state for component and controller.
    tresult PLUGIN_API setState(IBStream* state) override;
    tresult PLUGIN_API getState(IBStream* state) override;

    // ---- IAudioProcessor -----------------------------------------------------------------
    tresult PLUGIN_API setBusArrangements(SpeakerArrangement* inputs, int32 numIns, SpeakerArrangement* outputs,
                                          int32 numOuts) override;
    // Leaves arr unwritten when the index is out of range, so the result has to be checked first.
    tresult PLUGIN_API getBusArrangement(BusDirection dir, int32 index, SpeakerArrangement& arr) override;
    tresult PLUGIN_API canProcessSampleSize(int32 symbolicSampleSize) override;
    uint32 PLUGIN_API getLatencySamples() override;
    // Copies the whole structure, so the caller's object need not outlive the call.
    tresult PLUGIN_API setupProcessing(ProcessSetup& setup) override;
    tresult PLUGIN_API setProcessing(TBool state) override;
    tresult PLUGIN_API process(ProcessData& data) override;
    uint32 PLUGIN_API getTailSamples() override;

    // ---- IProcessContextRequirements: the tempo -------------------------------------------
    uint32 PLUGIN_API getProcessContextRequirements() override;

    OBJ_METHODS(SingleComponentEffect, EditControllerEx1)
    tresult PLUGIN_API queryInterface(const TUID iid, void** obj) override;
    // Several bases declare addRef and release; this sends them all to the controller's counter.
    // Separate counts could destroy the object while another interface is still held.
    REFCOUNT_METHODS(EditControllerEx1)

    const ProcessSetup& currentSetup() const { return processSetup; }

protected:
    // The pointer refers to a member list, so it is not to be freed, and it is null when no list
    // fits.
    BusList* getBusList(MediaType type, BusDirection dir);
    tresult removeAllBusses();

    // Written by the constructor and setupProcessing.
    ProcessSetup processSetup;
    // A bus's position in its list is the index the host uses, so inserting or erasing in the
    // middle would renumber the later ones.
    BusList audioInputs;
    BusList audioOutputs;
    BusList eventInputs;
    BusList eventOutputs;
};

}  // namespace Vst
}  // namespace Steinberg
