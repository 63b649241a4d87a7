// The host's instance driving, state calls and signal measures.
#include "tools/kz-vst3-host/vst3_host.h"

#include "public.sdk/source/common/memorystream.h"
#include "public.sdk/source/vst/hosting/hostclasses.h"

namespace vst3host {

using namespace Steinberg::Vst;

// Strips trailing slashes and backslashes, so "plug.vst3//" gives "plug.vst3". The size test keeps
// a lone "/" whole and lets an empty path through without calling back() on it.
std::string moduleFile(const std::string& path)
{
    std::string p = path;
    while (p.size() > 1 && (p.back() == '/' || p.back() == '\\'))
        p.pop_back();
    return p;
}

// Also cleans up after a create() that gave up half way, hence the null checks. Processing stops
// first, because a component must be inactive before terminate().
Instance::~Instance()
{
    stop();
    if (controller) {
        // The handler is a member of this object, so the controller must drop its pointer before
        // the member is destroyed.
        controller->setComponentHandler(nullptr);
        controller->release();
    }
    if (processor)
        processor->release();
    if (component) {
        component->terminate();
        component->release();
    }
    // Goes last: the component received this pointer in initialize() and may use it until
    // terminate() returns.
    if (hostApp)
        delete hostApp;  // the SDK's host application is not reference counted
}

std::unique_ptr<Instance> Instance::create(IPluginFactory* factory, std::string& why)
{
    if (!factory) {
        why = "no factory";
        return nullptr;
    }
    PClassInfo info;
    if (factory->countClasses() < 1 || factory->getClassInfo(0, &info) != kResultOk) {
        why = "the factory lists no class";
        return nullptr;
    }
    // From here each early return destroys the instance, and the destructor releases whatever was
    // obtained so far.
    std::unique_ptr<Instance> in(new Instance());
    void* obj = nullptr;
    if (factory->createInstance(reinterpret_cast<FIDString>(info.cid), reinterpret_cast<FIDString>(IComponent::iid.toTUID()),
                                &obj) != kResultOk ||
        !obj) {
        why = "the class could not be created";
        return nullptr;
    }
    in->component = static_cast<IComponent*>(obj);
    in->hostApp = new HostApplication();
    if (in->component->initialize(in->hostApp) != kResultOk) {
        why = "initialize failed";
        return nullptr;
    }
    // Each successful queryInterface adds a reference, which is why the destructor releases
    // processor and controller separately from component.
    if (in->component->queryInterface(IAudioProcessor::iid, reinterpret_cast<void**>(&in->processor)) != kResultOk) {
        why = "no IAudioProcessor";
        return nullptr;
    }
    // A single-component plug-in answers the controller interface itself.
    if (in->component->queryInterface(IEditController::iid, reinterpret_cast<void**>(&in->controller)) != kResultOk) {
        why = "no IEditController";
        return nullptr;
    }
    in->controller->setComponentHandler(&in->handler);
    in->component->activateBus(kAudio, kOutput, 0, true);
    in->component->activateBus(kEvent, kInput, 0, true);
    in->context.state = ProcessContext::kTempoValid;
    in->context.tempo = 120.0;
    return in;
}

bool Instance::start(double sampleRate, int32_t maxBlock)
{
    // setupProcessing is only allowed while the component is inactive, so a second start() first
    // shuts down the running one.
    stop();
    rate = sampleRate;
    ProcessSetup setup{kRealtime, kSample32, maxBlock, sampleRate};
    if (processor->setupProcessing(setup) != kResultOk)
        return false;
    context.sampleRate = sampleRate;
    if (component->setActive(true) != kResultOk)
        return false;
    // The result is ignored because the SDK's base class answers kNotImplemented here by default.
    processor->setProcessing(true);
    active = true;
    return true;
}

void Instance::stop()
{
    if (!active)
        return;
    processor->setProcessing(false);
    component->setActive(false);
    active = false;
}

tresult Instance::process(float* left, float* right, int32_t frames)
{
    float* channels[2] = {left, right};
    AudioBusBuffers bus;
    ProcessData data = kzhost::processData(bus, channels, frames, &events, &changes, &outChanges, &context);
    // Cleared before the call, not after, so the caller can read this block's output changes until
    // the next process().
    outChanges.clear();
    const tresult r = processor->process(data);
    silenceFlags = bus.silenceFlags;
    // The queues are emptied even when the call failed, so no event or point is sent twice.
    events.clear();
    changes.clear();
    // Three blocks of 512 frames move the position to 1536; start() and stop() do not reset it.
    context.projectTimeSamples += frames;
    return r;
}

// Only queues the event; the offset counts frames from the start of the next process() block.
void Instance::noteOn(int32_t offset, int16_t pitch, float velocity, int32_t noteId, int16_t channel, float tuning)
{
    Event e = kzhost::noteOnEvent(offset, pitch, velocity, noteId, channel, tuning);
    events.addEvent(e);
}

void Instance::noteOff(int32_t offset, int16_t pitch, int32_t noteId, int16_t channel)
{
    Event e = kzhost::noteOffEvent(offset, pitch, noteId, channel);
    events.addEvent(e);
}

void Instance::expression(int32_t offset, uint32_t type, int32_t noteId, double value)
{
    Event e = kzhost::noteExpressionEvent(offset, type, noteId, value);
    events.addEvent(e);
}

void Instance::param(uint32_t id, double value, int32_t offset)
{
    changes.set(id, offset, value);
}

std::vector<char> Instance::saveState()
{
    MemoryStream stream;
    if (component->getState(&stream) != kResultOk)
        return {};
    return std::vector<char>(stream.getData(), stream.getData() + stream.getSize());
}

tresult Instance::componentSetState(const std::vector<char>& bytes)
{
    // The stream reads the caller's bytes in place without owning them, so they must outlive the
    // call.
    MemoryStream stream(const_cast<char*>(bytes.data()), TSize(bytes.size()));
    return component->setState(&stream);
}

tresult Instance::restoreState(const std::vector<char>& bytes)
{
    const tresult r = componentSetState(bytes);
    // If the component refuses the state, the controller is left untouched.
    if (r != kResultOk)
        return r;
    // Each reader gets its own stream, since reading moves the position and the next one must
    // begin at byte 0.
    MemoryStream forController(const_cast<char*>(bytes.data()), TSize(bytes.size()));
    controller->setComponentState(&forController);
    MemoryStream own(const_cast<char*>(bytes.data()), TSize(bytes.size()));
    controller->setState(&own);
    return r;
}

std::string narrow(const TChar* s)
{
    std::string out;
    for (; *s; ++s)
        out.push_back(*s < 0x80 ? char(*s) : '?');
    return out;
}

std::u16string wide(const std::string& s)
{
    std::u16string out;
    for (char c : s)
        out.push_back(char16_t(uint8_t(c)));
    return out;
}

}  // namespace vst3host
