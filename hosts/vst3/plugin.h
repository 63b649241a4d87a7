// The VST 3 instrument: one object that is the host's component, processor and
// edit controller, with MIDI mapping, note expression and the editor's host.
#pragma once

#include <cstdint>
#include <mutex>

#include "engine/synth.h"
#include "hosts/vst3/single_component_effect.h"
#include "panel/panel_host.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"
#include "pluginterfaces/vst/ivstnoteexpression.h"
#include "pluginterfaces/vst/ivstphysicalui.h"
#include "public.sdk/source/common/pluginview.h"
#include "public.sdk/source/vst/vstparameters.h"

namespace Steinberg {
class CPluginFactory;
}

// Parameter ids beyond the 185 sound parameters: controllers the host's MIDI
// mapping delivers as hidden parameters.
constexpr Steinberg::Vst::ParamID kPitchBendParam = 1000;
constexpr Steinberg::Vst::ParamID kModWheelParam = 1001;
constexpr Steinberg::Vst::ParamID kSustainParam = 1002;
constexpr Steinberg::Vst::ParamID kFirstControllerParam = 2000;  // + MIDI controller 0..127
constexpr int32_t kHiddenParamCount = 3 + 128;
// The channel of the on-screen keyboard, outside the host's 0..15.
constexpr int32_t kPanelNoteChannel = 16;
// Largest state blob accepted from a host.
constexpr uint32_t kMaxStateBytes = 1048576;

// The plug-in's class id, the same in every build.
extern const Steinberg::TUID kPluginClassId;

// One note record per engine voice: which host note the voice plays.
struct PluginNoteSlot {
    int32_t channel = -1;   // 0..15 from the host, 16 the on-screen keyboard, -1 free
    int32_t key = 0;
    int32_t noteId = 0;     // the host's note id, -1 none (matches any)
    bool active = false;    // key down
    bool sustained = false; // key up, held by the sustain pedal
    engine::NoteInfo base;     // the note as started
    engine::NoteInfo current;  // with poly pressure and note expression applied
};

// One note expression type the plug-in offers.
struct NoteExpressionType {
    Steinberg::Vst::NoteExpressionTypeID typeId;
    const char* title;
    const char* units;
};
constexpr int32_t kNoteExpressionTypeCount = 3;
extern const NoteExpressionType kNoteExpressionTypes[kNoteExpressionTypeCount];

// A sound parameter as the host sees it: the table's name and default, texts
// through the editor's value conversions.
class SynthParam : public Steinberg::Vst::Parameter {
public:
    explicit SynthParam(int32_t index);
    void toString(Steinberg::Vst::ParamValue valueNormalized, Steinberg::Vst::String128 string) const override;
    bool fromString(const Steinberg::Vst::TChar* string, Steinberg::Vst::ParamValue& valueNormalized) const override;
    OBJ_METHODS(SynthParam, Parameter)
};

class Plugin : public Steinberg::Vst::SingleComponentEffect,
               public Steinberg::Vst::IMidiMapping,
               public Steinberg::Vst::INoteExpressionController,
               public Steinberg::Vst::INoteExpressionPhysicalUIMapping,
               public PanelHost {
public:
    class View;

    Plugin();
    ~Plugin() override;

    // ---- interfaces -----------------------------------------------------------------
    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return SingleComponentEffect::addRef(); }
    Steinberg::uint32 PLUGIN_API release() override { return SingleComponentEffect::release(); }

    // ---- parameters and state ------------------------------------------------------------
    Steinberg::tresult PLUGIN_API initialize(Steinberg::FUnknown* context) override;
    Steinberg::tresult PLUGIN_API terminate() override;
    Steinberg::IPlugView* PLUGIN_API createView(Steinberg::FIDString name) override;
    Steinberg::tresult PLUGIN_API setActive(Steinberg::TBool state) override;
    Steinberg::tresult PLUGIN_API setState(Steinberg::IBStream* state) override;
    Steinberg::tresult PLUGIN_API getState(Steinberg::IBStream* state) override;

    // ---- processing ------------------------------------------------------------------------
    Steinberg::tresult PLUGIN_API setBusArrangements(Steinberg::Vst::SpeakerArrangement* inputs, Steinberg::int32 numIns,
                                                     Steinberg::Vst::SpeakerArrangement* outputs,
                                                     Steinberg::int32 numOuts) override;
    Steinberg::tresult PLUGIN_API canProcessSampleSize(Steinberg::int32 symbolicSampleSize) override;
    Steinberg::tresult PLUGIN_API setupProcessing(Steinberg::Vst::ProcessSetup& setup) override;
    Steinberg::tresult PLUGIN_API process(Steinberg::Vst::ProcessData& data) override;
    Steinberg::uint32 PLUGIN_API getTailSamples() override;

    // ---- MIDI mapping and note expression ---------------------------------------------------
    Steinberg::tresult PLUGIN_API getMidiControllerAssignment(Steinberg::int32 busIndex, Steinberg::int16 channel,
                                                              Steinberg::Vst::CtrlNumber controller,
                                                              Steinberg::Vst::ParamID& id) override;
    Steinberg::int32 PLUGIN_API getNoteExpressionCount(Steinberg::int32 busIndex, Steinberg::int16 channel) override;
    Steinberg::tresult PLUGIN_API getNoteExpressionInfo(Steinberg::int32 busIndex, Steinberg::int16 channel,
                                                        Steinberg::int32 index,
                                                        Steinberg::Vst::NoteExpressionTypeInfo& info) override;
    Steinberg::tresult PLUGIN_API getNoteExpressionStringByValue(Steinberg::int32 busIndex, Steinberg::int16 channel,
                                                                 Steinberg::Vst::NoteExpressionTypeID id,
                                                                 Steinberg::Vst::NoteExpressionValue value,
                                                                 Steinberg::Vst::String128 string) override;
    Steinberg::tresult PLUGIN_API getNoteExpressionValueByString(Steinberg::int32 busIndex, Steinberg::int16 channel,
                                                                 Steinberg::Vst::NoteExpressionTypeID id,
                                                                 const Steinberg::Vst::TChar* string,
                                                                 Steinberg::Vst::NoteExpressionValue& value) override;
    Steinberg::tresult PLUGIN_API getPhysicalUIMapping(Steinberg::int32 busIndex, Steinberg::int16 channel,
                                                       Steinberg::Vst::PhysicalUIMapList& list) override;

    // ---- the editor's host ----------------------------------------------------------------
    engine::Synth* synth() override { return &engine; }
    void beginEdit(int32_t param) override;
    void performEdit(int32_t param, float normalized) override;
    void endEdit(int32_t param) override;
    void stateChanged() override;
    void setMultiCore(bool on) override;
    void resizeEditor(int32_t width, int32_t height) override;
    bool showParameterMenu(int32_t param, PanelWindow* window, int32_t x, int32_t y) override;
    void playNote(int32_t note, float velocity) override;

    // ---- the note layer ---------------------------------------------------------------------
    // Starts a note (velocity 0..1, tuning in cents) on the voice the host voice
    // choice gives. The caller holds engineLock.
    void noteOn(int32_t channel, int32_t key, int32_t noteId, float velocity, float tuning);
    // A host controller through the controller profiles; a parameter it moved is
    // reported to the host in the output changes. True when the controller
    // drives a parameter of the published map (mapping on).
    bool controlChange(int32_t controller, float value, Steinberg::Vst::ProcessData* data);
    void freeAllSlots();

    // ---- members, in order ----------------------------------------------------------------------
    View* currentView = nullptr;
    std::recursive_mutex engineLock;
    engine::Synth engine;
    PluginNoteSlot noteSlots[engine::kMaxVoices];
    bool sustainOn = false;

private:
    void releaseSlot(int32_t slot);
    void noteOff(int32_t channel, int32_t key, int32_t noteId);
    void addParameters();
};

// The editor view: the panel inside the host's window while attached.
class Plugin::View : public Steinberg::CPluginView {
public:
    explicit View(Plugin* owner);
    ~View() override;
    Steinberg::tresult PLUGIN_API isPlatformTypeSupported(Steinberg::FIDString type) override;
    Steinberg::tresult PLUGIN_API attached(void* parent, Steinberg::FIDString type) override;
    Steinberg::tresult PLUGIN_API removed() override;
    Steinberg::tresult PLUGIN_API getSize(Steinberg::ViewRect* size) override;

    Steinberg::IPlugFrame* frame() const { return plugFrame; }

    Plugin* plugin;
    Panel* panel = nullptr;
};

// Creates one Plugin and returns its IAudioProcessor interface (null when
// memory runs out).
Steinberg::FUnknown* createPluginInstance(void* context);
// The factory information and the one class, for the module's factory.
Steinberg::CPluginFactory* createKorvalFactory();
