/*
 * Runs stereo audio through seven effects in a slot order that another thread may change. process
 * cuts a call into blocks of at most 16 frames; processBlock smooths the mix levels, runs the
 * effects in the order held in current, and fades the output down and up again when order holds a
 * different target. setSampleRate must succeed before process does anything, since it allocates
 * the delay lines. setOrder touches nothing but the atomic word; current and fade belong to the
 * rendering side.
 */
#include "engine/fx/fx_rack.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "engine/fx/fx_params.h"

namespace engine {

uint32_t packEffectOrder(const uint8_t* ids) {
    // The default order 0, 1, 2, 3, 4, 6, 5 packs to 0x05643210, with slot 0 as the lowest digit.
    // Holding the order in one word lets a reader see either the old or the new one, not a
    // mixture.
    uint32_t p = 0;
    for (int k = 0; k < kEffectCount; ++k) p |= uint32_t(ids[k] & 15u) << (4 * k);
    return p;
}

void unpackEffectOrder(uint32_t packed, uint8_t* ids) {
    for (int k = 0; k < kEffectCount; ++k) ids[k] = uint8_t((packed >> (4 * k)) & 15u);
}

bool isEffectPermutation(const uint8_t* ids) {
    bool seen[kEffectCount] = {};
    for (int k = 0; k < kEffectCount; ++k) {
        // The range test comes first because ids[k] indexes seen. Seven ids below 7 without a
        // repeat must cover 0..6, so no further check is needed.
        if (ids[k] >= kEffectCount || seen[ids[k]]) return false;
        seen[ids[k]] = true;
    }
    return true;
}

bool FxRack::setOrder(const uint8_t* ids) {
    if (ids == nullptr || !isEffectPermutation(ids)) return false;
    order.exchange(packEffectOrder(ids));
    return true;
}

// Writes current and fade without synchronisation, so it must not overlap a process call.
void FxRack::takeOrderNow() {
    unpackEffectOrder(order.load(), current);
    fade = 1.0f;
}

namespace {
// One line to (re)size: where it is, how big, and the buffer prepared for it.
struct LinePlan {
    DelayLine* line;
    int32_t capacity;
    int floats;
    float* fresh;
};
}  // namespace

void FxRack::setSampleRate(double rate) {
    // The engine only passes 8000..400000 Hz; anything far outside (or NaN) is
    // refused without a change rather than sizing absurd lines.
    if (!(rate >= 1000.0 && rate <= 1000000.0)) return;
    const float sr = float(rate);
    // Two chorus, two delay, eight reverb, three diffuser and two pre-delay lines make 17; adding
    // a line means enlarging this array.
    LinePlan plan[17];
    int count = 0;
    auto addLine = [&](DelayLine& l, int32_t n) {
        plan[count++] = {&l, DelayLine::capacityFor(n, 4), 1, nullptr};
    };
    addLine(chorus.lineL, int32_t(0.05f * sr));
    addLine(chorus.lineR, int32_t(0.05f * sr));
    addLine(delay.lineL, int32_t(4.1f * sr));
    addLine(delay.lineR, int32_t(4.1f * sr));
    for (int k = 0; k < 8; ++k) addLine(reverb.line[k], reverbLineLength(sr, k));
    for (int s = 0; s < 3; ++s)
        plan[count++] = {&reverb.diffuser[s], DelayLine::capacityFor(reverbDiffuserLength(sr, s), 2),
                         8, nullptr};
    addLine(reverb.preL, reverbPreDelayLength(sr));
    addLine(reverb.preR, reverbPreDelayLength(sr));

    // Obtain every new buffer first; on failure free what was obtained and
    // leave the rack untouched.
    int prepared = 0;
    try {
        for (; prepared < count; ++prepared)
            plan[prepared].fresh = plan[prepared].line->prepare(plan[prepared].capacity,
                                                                plan[prepared].floats);
    } catch (...) {
        // prepared stopped at the line that threw, so exactly the buffers before it are freed.
        for (int i = 0; i < prepared; ++i) std::free(plan[i].fresh);
        throw;
    }
    for (int i = 0; i < count; ++i) plan[i].line->commit(plan[i].fresh, plan[i].capacity, plan[i].floats);

    sampleRate = sr;
    reverb.setBaseLengths(sr);
    compressor.setSampleRate(sr);
    reset();
}

// Resets the effects only: wet, current and fade keep their values, so an order change in progress
// carries on.
void FxRack::reset() {
    distortion.reset();
    phaser.reset();
    chorus.reset();
    delay.reset();
    reverb.reset();
    compressor.reset();
    equalizer.reset();
}

void FxRack::release() {
    chorus.lineL.release();
    chorus.lineR.release();
    delay.lineL.release();
    delay.lineR.release();
    for (auto& l : reverb.line) l.release();
    for (auto& l : reverb.diffuser) l.release();
    reverb.preL.release();
    reverb.preR.release();
}

void FxRack::process(float* left, float* right, int frames, const float* plain, double tempo) {
    if (!ready()) return;
    for (int done = 0; done < frames; done += 16) {
        const int n = std::min(16, frames - done);
        processBlock(left + done, right + done, n, plain, tempo);
    }
}

void FxRack::processBlock(float* left, float* right, int frames, const float* p, double tempo) {
    // A 10 ms time constant scaled to the block length: 16 frames at 44100 Hz give k = 0.036, and
    // a shorter last block takes a smaller step.
    const float k = 1.0f - std::exp(-float(frames) / (0.01f * sampleRate));
    // Indexed by effect id, so the entries must follow the EffectId values 0..5. The EQ has an on
    // switch instead of a mix and is smoothed separately below.
    static constexpr int kMixParam[6] = {kPDistortionMix, kPPhaserMix, kPChorusMix,
                                         kPDelayMix,      kPReverbMix, kPCompMix};
    for (int id = 0; id < 6; ++id) {
        // Mix levels are 0..1; anything else (or NaN) must not stick in the smoother.
        const float m = p[kMixParam[id]];
        const float target = m > 0.0f ? (m < 1.0f ? m : 1.0f) : 0.0f;
        wet[id] += k * (target - wet[id]);
        // The exponential only creeps towards zero; snapping it lets the loop below skip the
        // effect, about 92 ms after a full mix is turned off.
        if (target == 0.0f && wet[id] < 0.0001f) wet[id] = 0.0f;
    }
    const bool eqOn =
        p[kPEq] > 0.5f &&
        (p[kPEqLowCut] > 10.5f || p[kPEqHighCut] < 19900.0f || std::fabs(p[kPEqLowGain]) > 0.02f ||
         std::fabs(p[kPEqBell1Gain]) > 0.02f || std::fabs(p[kPEqBell2Gain]) > 0.02f ||
         std::fabs(p[kPEqHighGain]) > 0.02f);
    const float eqTarget = eqOn ? 1.0f : 0.0f;
    wet[kFxEq] += k * (eqTarget - wet[kFxEq]);
    if (eqTarget == 0.0f && wet[kFxEq] < 0.0001f) wet[kFxEq] = 0.0f;
    if (wet[kFxEq] > 0.9999f) wet[kFxEq] = 1.0f;

    const uint32_t target = order.load(std::memory_order_acquire);
    bool agree = target == packEffectOrder(current);
    if (!agree) {
        bool anyWet = false;
        for (float w : wet) anyWet = anyWet || w > 0.0f;
        // With every level at zero there is no effect sound to disturb, so the new order is taken
        // without a fade.
        if (!anyWet) {
            unpackEffectOrder(target, current);
            fade = 1.0f;
            agree = true;
        }
    }

    for (int i = 0; i < kEffectCount; ++i) {
        const int id = current[i];
        if (id == kFxCompressor) {
            // The compressor is called even when inactive, while the other effects are skipped at
            // zero level. active stays true until the level has faded out.
            const bool active = p[kPCompMix] > 0.0f || wet[kFxCompressor] > 0.0f;
            compressor.process(*this, left, right, frames, p, active, wet[kFxCompressor]);
            continue;
        }
        const float w = wet[id];
        if (!(w > 0.0f)) continue;
        switch (id) {
            case kFxDistortion:
                distortion.process(*this, left, right, frames,
                                   fxChoice(p[kPDistortionType], kDistortionTypes - 1),
                                   p[kPDistortionDrive], p[kPDistortionTone], w);
                break;
            case kFxPhaser:
                phaser.process(*this, left, right, frames, p[kPPhaserRate], p[kPPhaserDepth],
                               p[kPPhaserFeedback], p[kPPhaserPan], w);
                break;
            case kFxChorus:
                chorus.process(*this, left, right, frames,
                               fxChoice(p[kPChorusType], kChorusModelCount - 1), p[kPChorusRate],
                               p[kPChorusDepth], w);
                break;
            case kFxDelay:
                delay.process(*this, left, right, frames, p, w, tempo);
                break;
            case kFxReverb:
                reverb.process(*this, left, right, frames, p[kPReverbSize], p[kPReverbDecay],
                               p[kPReverbDamping], p[kPReverbAir], w);
                break;
            case kFxEq:
                equalizer.process(*this, left, right, frames, p, w);
                break;
            default:
                break;
        }
    }

    if (agree && fade == 1.0f) return;
    // Each direction takes 5 ms: at 48000 Hz a block of 16 frames moves the fade by 1/15. If the
    // target returns to the current order midway, the fade climbs back without a swap.
    const float s = float(frames) / (0.005f * sampleRate);
    float next = agree ? fade + s : fade - s;
    // Snap the last step so that float rounding cannot add a call to the fade.
    if (next < 1e-6f) next = 0.0f;
    if (next > 1.0f - 1e-6f) next = 1.0f;
    const float f = fade;
    const float step = (next - f) / float(frames);
    for (int i = 0; i < frames; ++i) {
        const float g = f + float(i + 1) * step;
        left[i] *= g;
        right[i] *= g;
    }
    fade = next;
    // Swapping waits until the gain has reached zero; the next block then finds both orders equal
    // and starts to fade in.
    if (!agree && next <= 0.0f) unpackEffectOrder(target, current);
}

}  // namespace engine
