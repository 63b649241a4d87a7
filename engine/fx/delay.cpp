/*
 * Runs a stereo echo whose taps are filtered, low-cut and fed back into two ring buffers through a
 * saturating write. process reads both lines at a smoothed fractional distance, shapes the echo,
 * writes input plus feedback according to the routing, and adds the echo to the dry signal. The
 * two lines share one mask and one write index, so they need equal capacity and must advance
 * together. A new routing or filter kind takes effect only after the echo has been faded out.
 * reset empties the lines and makes the next call jump to its delay time.
 */
#include "engine/fx/delay.h"

#include <algorithm>
#include <cmath>

#include "engine/fx/fx_params.h"
#include "engine/fx/fx_rack.h"

namespace engine {

const float kDelayBeats[8] = {0.25f, 1.0f / 3.0f, 0.5f, 0.75f, 2.0f / 3.0f, 1.0f, 1.5f, 2.0f};

// Choice 3 at 120 BPM is 0.75 * 60 / 120 = 0.375 s, or 18000 samples at 48 kHz. Tempos under 20
// count as 20, and a choice outside 0..7 uses the free time.
float delayTargetSamples(int timeChoice, float freeMs, double tempo, float sr) {
    double seconds;
    if (timeChoice >= 0 && timeChoice <= 7)
        seconds = double(kDelayBeats[timeChoice]) * 60.0 / std::max(tempo, 20.0);
    else
        seconds = double(freeMs) * 0.001;
    const float samples = float(double(sr) * seconds);
    // The negated comparison also catches NaN, which would pass through a plain samples < 32 test.
    if (!(samples >= 32.0f)) return 32.0f;
    return std::min(4.0f * sr, samples);
}

void Delay::reset() {
    lineL.clear();
    lineR.clear();
    // A negative value marks the distance as unset, so process takes the target directly instead
    // of gliding to it.
    delaySmoothed = -1;
    filterOutL = filterOutR = lowCutL = lowCutR = 0;
    svfL1[0] = svfL1[1] = svfL2[0] = svfL2[1] = 0;
    svfR1[0] = svfR1[1] = svfR2[0] = svfR2[1] = 0;
}

namespace {
// The first stage uses k and G1, which follow the resonance; G2 belongs to the second stage with
// its fixed damping of 1.8478.
struct Svf {
    float g, k, G1, G2;
};

// One trapezoidal state-variable stage with states s = (s1, s2).
inline void svfStage(float* s, float t, float g, float G, float& bp, float& lp) {
    bp = (g * (t - s[1]) + s[0]) * G;
    lp = s[1] + g * bp;
    s[0] = 2.0f * bp - s[0];
    s[1] = 2.0f * lp - s[1];
}

// Returns early for the kinds that need one stage; the 24 dB kinds feed y through a second one.
// Band scales bp by k, so its peak stays at unity whatever the resonance. The soft kind is handled
// in process and must not come here, as it would be treated as a notch.
inline float filterEcho(int kind, float t, float* st1, float* st2, const Svf& c) {
    float bp, lp;
    svfStage(st1, t, c.g, c.G1, bp, lp);
    float y;
    switch (kind) {
        case kDelayLp12: return lp;
        case kDelayLp24: y = lp; break;
        case kDelayHp12: return t - c.k * bp - lp;
        case kDelayHp24: y = t - c.k * bp - lp; break;
        case kDelayBand: return c.k * bp;
        default: return t - c.k * bp;  // Notch
    }
    svfStage(st2, y, c.g, c.G2, bp, lp);
    return kind == kDelayLp24 ? lp : y - 1.8478f * bp - lp;
}
}  // namespace

void Delay::process(const FxRack& rack, float* left, float* right, int frames, const float* p,
                    float wet, double tempo) {
    if (frames <= 0) return;
    const float sr = rack.sampleRate;
    const float target = delayTargetSamples(fxChoice(p[kPDelayTime], 8), p[kPDelayFreeTime], tempo, sr);
    if (delaySmoothed < 0.0f) delaySmoothed = target;

    const int32_t newRouting = fxChoice(p[kPDelayRouting], 2);
    const int32_t newKind = fxChoice(p[kPDelayFilter], 6);
    // The fade lasts 4 ms each way: at 48 kHz with 16 frames a step is 16 / 192, so 12 calls out
    // and 12 back in.
    const float fadeStep = float(frames) / (0.004f * sr);
    if (newRouting == routing && newKind == filterKind) {
        routingFade = routingFade + fadeStep >= 1.0f - 1e-6f ? 1.0f : routingFade + fadeStep;
    } else {
        // The old routing and filter keep running while the echo fades. If the settings return to
        // the old ones in the meantime, the branch above simply fades back in.
        routingFade -= fadeStep;
        // (the tolerance keeps float rounding from adding a call to the 4 ms)
        if (routingFade <= 1e-6f) {
            routingFade = 0;
            routing = newRouting;
            filterKind = newKind;
            // The integrator states belong to the previous filter kind, so they are cleared while
            // the echo is silent.
            svfL1[0] = svfL1[1] = svfL2[0] = svfL2[1] = 0;
            svfR1[0] = svfR1[1] = svfR2[0] = svfR2[1] = 0;
        }
    }
    const float now = routingFade * wet;
    const float prev = lastWet;
    lastWet = now;
    // The output level ramps from the last block's value to this one's, which covers both the
    // routing fade and wet changes.
    const bool ramp = routingFade < 1.0f || now != prev;
    const float rampStep = (now - prev) / float(frames);

    // The coefficients follow their settings; they are worked out again only when
    // one of those (or the rate) changed since the last block.
    DelayCoefficients& kc = coefficients;
    // This test has to come before the next one, which stores the new rate; in the other order a
    // rate change would leave the tone coefficient stale. Tone 0.5 gives a cutoff of 800 * 2^2.1,
    // about 3430 Hz.
    if (!(kc.rate == sr && kc.tone == p[kPDelayTone])) {
        kc.at = 1.0f - std::exp(-6.2832f * 800.0f * std::exp2(4.2f * p[kPDelayTone]) / sr);
        kc.tone = p[kPDelayTone];
    }
    if (!(kc.rate == sr && kc.cutoff == p[kPDelayFilterCutoff] &&
          kc.resonance == p[kPDelayFilterResonance])) {
        // The delay distance glides with a time constant of 80 ms, so a changed time bends the
        // pitch instead of clicking.
        kc.ad = 1.0f - std::exp(-1.0f / (0.08f * sr));
        kc.g = std::tan(std::min(0.45f * sr, p[kPDelayFilterCutoff]) * 3.14159265f / sr);
        // Resonance 0 gives k = 1.4142, a flat Butterworth response; resonance 1 gives about 0.3,
        // a strong peak.
        kc.k = 1.4142f * std::exp2(-2.237f * p[kPDelayFilterResonance]);
        kc.G1 = 1.0f / (1.0f + kc.g * (kc.g + kc.k));
        kc.G2 = 1.0f / (1.0f + kc.g * (kc.g + 1.8478f));
        kc.feedbackScale = std::sqrt(std::max(1.0f / kc.k, 1.0f));
        kc.cutoff = p[kPDelayFilterCutoff];
        kc.resonance = p[kPDelayFilterResonance];
        kc.rate = sr;
    }
    const float at = kc.at;
    const float ad = kc.ad;
    // One-pole smoother at 120 Hz for the soft kind and 18 Hz for the others. Subtracting it from
    // the echo removes lows and DC, which would otherwise build up in the feedback loop.
    const float c = 6.2832f * (filterKind == kDelaySoft ? 120.0f : 18.0f) / sr;
    Svf svf;
    svf.g = kc.g;
    svf.k = kc.k;
    svf.G1 = kc.G1;
    svf.G2 = kc.G2;
    float D = 0.95f * p[kPDelayFeedback];
    // Lowers the feedback of the resonant lowpass and highpass kinds to offset their peak: at k =
    // 0.3 the scale is about 1.83, so 0.95 becomes about 0.52.
    if (filterKind >= kDelayLp12 && filterKind <= kDelayHp24) D /= kc.feedbackScale;

    const int32_t mask = lineL.mask;
    float* dl = lineL.data;
    float* dr = lineR.data;
    int32_t w = lineL.writeIndex;
    const bool mono = routing == kDelayMono;
    // The filter and smoother states live in locals for the block (the line and
    // sample pointers could otherwise alias them).
    float smoothed = delaySmoothed, outL = filterOutL, outR = filterOutR;
    float cutL = lowCutL, cutR = lowCutR;
    float sL1[2] = {svfL1[0], svfL1[1]}, sL2[2] = {svfL2[0], svfL2[1]};
    float sR1[2] = {svfR1[0], svfR1[1]}, sR2[2] = {svfR2[0], svfR2[1]};
    for (int i = 0; i < frames; ++i) {
        smoothed += ad * (target - smoothed);
        // A distance of 100.25 mixes 0.75 of the sample 100 back with 0.25 of the one 101 back.
        // Negative positions wrap correctly through the mask.
        const int32_t n = int32_t(smoothed);
        const float f = smoothed - float(n);
        const float aL = dl[(w - n) & mask], bL = dl[(w - n - 1) & mask];
        const float tL = aL + (bL - aL) * f;
        float tR = tL;
        if (!mono) {
            const float aR = dr[(w - n) & mask], bR = dr[(w - n - 1) & mask];
            tR = aR + (bR - aR) * f;
        }
        float eL, eR;
        if (filterKind == kDelaySoft) {
            outL += at * (tL - outL);
            outR += at * (tR - outR);
            eL = outL;
            eR = outR;
        } else {
            eL = filterEcho(filterKind, tL, sL1, sL2, svf);
            eR = mono ? eL : filterEcho(filterKind, tR, sR1, sR2, svf);
            outL = eL;
        }
        cutL += c * (eL - cutL);
        cutR += c * (eR - cutR);
        const float rL = eL - cutL;
        const float rR = eR - cutR;
        const float xL = left[i], xR = right[i];
        switch (routing) {
            // The summed input enters the left line only, and each line feeds the other, so the
            // echoes alternate between left and right.
            case kDelayPingPong:
                dl[w] = delayWrite(0.5f * (xL + xR) + D * rR);
                dr[w] = delayWrite(D * rL);
                break;
            case kDelayStereo:
                dl[w] = delayWrite(xL + D * rL);
                dr[w] = delayWrite(xR + D * rR);
                break;
            default: {
                // Both lines get the same sample although mono reads just the left one, so the
                // right line holds valid history when the routing changes.
                const float m = delayWrite(0.5f * (xL + xR) + D * rL);
                dl[w] = m;
                dr[w] = m;
                break;
            }
        }
        w = (w + 1) & mask;
        const float v = ramp ? prev + float(i + 1) * rampStep : wet;
        // The dry signal stays at full level; wet only scales the added echo.
        left[i] = xL + v * rL;
        right[i] = xR + v * rR;
    }
    delaySmoothed = smoothed;
    filterOutL = outL;
    filterOutR = outR;
    lowCutL = cutL;
    lowCutR = cutR;
    for (int k = 0; k < 2; ++k) {
        svfL1[k] = sL1[k];
        svfL2[k] = sL2[k];
        svfR1[k] = sR1[k];
        svfR2[k] = sR2[k];
    }
    lineL.writeIndex = w;
    lineR.writeIndex = w;
    // Without the flag, DelayLine::clear would skip the zeroing and old echoes would survive a
    // reset.
    lineL.dirty = 1;
    lineR.dirty = 1;
}

}  // namespace engine
