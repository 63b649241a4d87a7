// The sound in the host's project: a 32-bit little-endian byte count and the
// engine's state blob. One state serves the component and the controller.
#include <new>
#include <vector>

#include "hosts/vst3/plugin.h"
#include "pluginterfaces/base/ibstream.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

tresult PLUGIN_API Plugin::setState(IBStream* state)
{
    if (!state)
        return kResultFalse;
    try {
        uint8_t head[4] = {};
        int32 got = 0;
        if (state->read(head, 4, &got) != kResultOk || got != 4)
            return kResultFalse;
        const uint32_t count = uint32_t(head[0]) | uint32_t(head[1]) << 8 | uint32_t(head[2]) << 16 |
                               uint32_t(head[3]) << 24;
        if (count < 1 || count > kMaxStateBytes)
            return kResultFalse;
        std::vector<uint8_t> bytes(count, 0);
        // Read up to the count; a stream may deliver it in pieces.
        size_t filled = 0;
        while (filled < count) {
            int32 n = 0;
            const tresult r = state->read(bytes.data() + filled, int32(count - filled), &n);
            if (r != kResultOk || n <= 0 || n > int32(count - filled))
                break;
            filled += size_t(n);
        }
        if (filled == 0)
            return kResultFalse;
        int32_t multiCore = 1;
        uint8_t knobs = 0;
        // The reader checks the whole blob before it applies anything, but running
        // out of memory while it applies would leave the sound half loaded: the
        // sound before the call comes back then.
        const std::vector<uint8_t> before = engine::Synth::writeState(engine);
        try {
            if (!engine::Synth::readState(engine, bytes.data(), filled, &multiCore, &knobs))
                return kResultFalse;
        } catch (...) {
            try {
                engine::Synth::readState(engine, before.data(), before.size(), nullptr, nullptr);
            } catch (...) {
            }
            throw;
        }
        // The sound is loaded; what follows only tells the controller and the host.
        setMultiCore(multiCore != 0);
        engine.mapControllerKnobs.store(knobs);
        for (int32_t i = 0; i < engine::kParamCount; ++i)
            setParamNormalized(ParamID(i), engine.params[i].load());
        try {
            if (componentHandler)
                componentHandler->restartComponent(kParamValuesChanged);
        } catch (...) {
        }
        return kResultOk;
    } catch (const std::bad_alloc&) {
        return kOutOfMemory;
    } catch (...) {
        return kInternalError;
    }
}

tresult PLUGIN_API Plugin::getState(IBStream* state)
{
    if (!state)
        return kResultFalse;
    try {
        const std::vector<uint8_t> bytes = engine::Synth::writeState(engine);
        const uint32_t count = uint32_t(bytes.size());
        const uint8_t head[4] = {uint8_t(count), uint8_t(count >> 8), uint8_t(count >> 16), uint8_t(count >> 24)};
        int32 written = 0;
        if (state->write(const_cast<uint8_t*>(head), 4, &written) != kResultOk || written != 4)
            return kResultFalse;
        written = 0;
        if (state->write(const_cast<uint8_t*>(bytes.data()), int32(count), &written) != kResultOk ||
            written != int32(count))
            return kResultFalse;
        return kResultOk;
    } catch (const std::bad_alloc&) {
        return kOutOfMemory;
    } catch (...) {
        return kInternalError;
    }
}
