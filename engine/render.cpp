// The block render: chunks and control blocks, voice groups on the audio thread
// or the worker pool, morph shaper, effects, master volume and the output stage.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "engine/platform_seam.h"
#include "engine/synth.h"

namespace engine {

namespace {

constexpr float kLimiterCeiling = 1.49999988f;   // the largest float below 1.5

// A raw normalized value limited to 0..1, a value that is not a number taken as 0, as
// the control update takes it: the arpeggiator's clock reads these.
inline float loadParam(const Synth& s, int i)
{
    const float v = s.params[i].load(std::memory_order_relaxed);
    return v >= 0.0f ? std::min(v, 1.0f) : 0.0f;
}

bool arpeggiatorMode(const Synth& s)
{
    return loadParam(s, pid::Sequencer) > 0.5f && loadParam(s, pid::SequencerMode) > 0.5f;
}

// Deals the render list out to the pool's jobs (the head's groups of `group` voices,
// then the tail's of `tailGroup`) one voice per job in turn, so that a job's voices are
// spread over the voice array instead of being a run of neighbours. Measured, not
// explained: with runs, the jobs rendering side by side took a quarter to two fifths
// longer than alone, all but the one holding the first voices; dealt, a 48-voice call
// on four threads is about 15 % shorter. Every voice keeps exactly one place. Returns
// the number of jobs.
int dealRenderList(int32_t* list, int count, int headVoices, int group, int tailGroup)
{
    int32_t natural[kMaxVoices];
    std::copy(list, list + count, natural);
    int starts[kMaxVoices], sizes[kMaxVoices];
    int jobs = 0;
    for (int f = 0; f < headVoices; f += group, ++jobs) {
        starts[jobs] = f;
        sizes[jobs] = std::min(group, headVoices - f);
    }
    for (int f = headVoices; f < count; f += tailGroup, ++jobs) {
        starts[jobs] = f;
        sizes[jobs] = std::min(tailGroup, count - f);
    }
    int next = 0;
    for (int r = 0; next < count; ++r)
        for (int j = 0; j < jobs; ++j)
            if (r < sizes[j])
                list[starts[j] + r] = natural[next++];
    return jobs;
}

// Job j: the head's groups of chunkGroupVoices come first, then the tail's groups of
// chunkTailGroupVoices; together they cover the render list once.
void renderVoiceGroupJob(void* context, int job, int worker)
{
    Synth& s = *static_cast<Synth*>(context);
    const int head = s.chunkGroupVoices, headVoices = s.chunkHeadVoices;
    const int headJobs = (headVoices + head - 1) / head;
    if (job < headJobs) {
        const int first = job * head;
        s.renderVoiceGroup(first, std::min(head, headVoices - first), worker);
    } else {
        s.renderVoiceGroup(headVoices + (job - headJobs) * s.chunkTailGroupVoices, s.chunkTailGroupVoices, worker);
    }
}

} // namespace

bool Synth::anyVoiceActive() const
{
    for (const Voice& v : voices)
        if (v.active)
            return true;
    return false;
}

void Synth::setMultiCore(bool on)
{
    if (on) {
        if (pool.workerCount() == 0) {
            const int n = activeProcessorCount();
            if (n >= 2)
                pool.start(std::min(n, 4) - 1);
        }
    } else {
        pool.stop();
    }
    multiCore = on ? 1 : 0;
}

void Synth::render(float* left, float* right, int32_t frames)
{
    if (frames <= 0 || !left || !right)
        return;
    if (idleFrames.load(std::memory_order_relaxed) > 5.0 * control.sampleRate && !anyVoiceActive()) {
        std::fill(left, left + frames, 0.0f);
        std::fill(right, right + frames, 0.0f);
        return;
    }
    DenormalScope denormals;

    int32_t position = 0;
    while (position < frames) {
        int32_t n = std::min(frames - position, kMaxChunkFrames);
        const bool arp = arpRunning || arpeggiatorMode(*this);
        double stepsPerFrame = 0.0;
        if (arp) {
            clockArpeggiator();
            double next = 1e30;
            if (arpReady) {
                next = double(arpStepCount + 1);
                if ((arpStepCount & 1) == 0)
                    next += double(std::clamp(loadParam(*this, pid::SequencerSwing), 0.0f, 1.0f)) * 0.6;
            }
            if (arpGateEnd >= 0.0)
                next = std::min(next, arpGateEnd);
            const int rate = std::clamp(int(std::lround(5.0f * std::clamp(loadParam(*this, pid::SequencerRate), 0.0f, 1.0f))), 0, 5);
            stepsPerFrame = (tempo.load(std::memory_order_relaxed) / 60.0) * double(kStepsPerBeat[rate]) / control.sampleRate;
            if (!(stepsPerFrame > 0.0 && stepsPerFrame < 1e9))
                stepsPerFrame = 0.0;   // a tempo that is not a positive number holds the clock
            if (next <= 1e29 && stepsPerFrame > 0.0) {
                const double toNext = std::ceil((next - arpClock) / stepsPerFrame - 0.000001);
                // Written so that a value that is not a number gives the shortest chunk.
                const int32_t cut = toNext >= 1.0 ? (toNext < double(kMaxChunkFrames) ? int32_t(toNext) : kMaxChunkFrames) : 1;
                n = std::min(n, cut);
            }
        }

        renderChunk(left + position, right + position, n, frames - position);

        if (arpRunning) {
            if (arpReady || arpGateEnd >= 0.0) {
                if (arpClock == 0.0)
                    arpClockCarry = 0.0;   // a fresh run owes nothing
                addCompensated(arpClock, arpClockCarry, double(n) * stepsPerFrame);
            }
            reviveArpKeys();
        }
        position += n;
    }
}

void Synth::renderChunk(float* left, float* right, int32_t n, int32_t framesLeftInCall)
{
    // 1. Mono hand-backs due since the last chunk.
    updateMonoVoice();
    chunkNoteCounter = noteCounter;

    // 2. Acknowledge the morph recording in use for this chunk.
    int32_t slot = acknowledgeMorphSlot(morphSlotPublished, morphSlotInUse);
    slot = std::clamp(slot, 0, 3);
    control.body = morphSlots[slot].body.get();

    // 3. Layouts published during the last chunk move to the ring's base slot.
    for (int a = 0; a < 3; ++a) {
        UnisonLayoutRing& ring = unisonLayoutRing[a];
        if (ring.writeCount != 0) {
            ring.slots[0] = ring.slots[ring.writeCount];
            control.layouts[a] = &ring.slots[0];
            ring.writeCount = 0;
        }
    }

    // 4. All control work of the chunk, before any voice renders.
    const int32_t blocks = (n + kBlockFrames - 1) / kBlockFrames;
    for (int32_t b = 0; b < blocks; ++b) {
        updateControls(std::min(kBlockFrames, n - kBlockFrames * b));
        blockFrames[b] = control;
        blockStepRetrigger[b] = 0;
    }

    // 5. The voices that render.
    renderCount = 0;
    chunkHeldKeys = 0;
    for (int v = 0; v < kMaxVoices; ++v) {
        if (voices[v].active && !voices[v].released)
            ++chunkHeldKeys;
        if (voices[v].active && !voices[v].holder)
            renderList[renderCount++] = v;
    }
    chunkFrames = n;
    callFramesLeft = framesLeftInCall;

    // 6. Dispatch.
    const int workers = pool.workerCount();
    const bool parallel = workers > 0 && renderCount >= 4 && renderCount * n >= 1024;
    chunkParallel = parallel ? 1 : 0;
    const int busCount = parallel ? workers + 1 : 1;

    // 7. Clear the buses in use.
    for (int w = 0; w < busCount; ++w) {
        MixBus& bus = buses[w];
        std::memset(bus.left, 0, sizeof(float) * size_t(n));
        std::memset(bus.right, 0, sizeof(float) * size_t(n));
        if (busBypassUsed[w]) {
            std::memset(bus.bypassLeft, 0, sizeof(bus.bypassLeft));
            std::memset(bus.bypassRight, 0, sizeof(bus.bypassRight));
            busBypassUsed[w] = 0;
        }
    }

    // 8. The voices, in groups that share filter passes: sixteen at a time on the audio
    // thread alone. On the pool, a head of large groups (a filter pass costs little more
    // for eight voices than for four) and then a tail of one smaller group per thread,
    // which the threads that finish first (the audio thread, workers that woke late)
    // share out, so that all finish close together. A voice renders the same in any
    // group, and every bus takes its voices' samples in the order of the render list
    // (on the pool, the dealt order).
    int group = kFilterVoicesMax;
    int tailGroup = 0;
    int headVoices = renderCount;
    if (parallel) {
        const int threads = workers + 1;
        group = renderCount >= 12 * threads ? 8 : renderCount >= 6 * threads ? 4 : 2;
        tailGroup = std::max(group / 2, 2);
        headVoices = renderCount - std::min(int(renderCount), threads * tailGroup);
    }
    chunkGroupVoices = group;
    chunkTailGroupVoices = tailGroup;
    chunkHeadVoices = headVoices;
    if (parallel) {
        pool.run(renderVoiceGroupJob, this, dealRenderList(renderList, renderCount, headVoices, group, tailGroup));
    } else {
        const int jobs = (renderCount + group - 1) / group;
        for (int j = 0; j < jobs; ++j)
            renderVoiceGroup(j * group, group, 0);
    }

    // 9. Sum the buses.
    std::memcpy(left, buses[0].left, sizeof(float) * size_t(n));
    std::memcpy(right, buses[0].right, sizeof(float) * size_t(n));
    bool anyBypass = busBypassUsed[0] != 0;
    for (int w = 1; w < busCount; ++w) {
        for (int k = 0; k < n; ++k) {
            left[k] += buses[w].left[k];
            right[k] += buses[w].right[k];
        }
        anyBypass = anyBypass || busBypassUsed[w];
    }

    // 10. Per block: morph shaper, bypassed body signal, effects, master volume.
    for (int32_t b = 0; b < blocks; ++b) {
        const ControlFrame& F = blockFrames[b];
        const int o = kBlockFrames * b;
        const int m = std::min(kBlockFrames, n - o);
        const int morphMode = int(F.plain[pid::MorphMode]);
        if (morphMode == 1 && blockStepRetrigger[b])
            morphShaper.restart();
        morphShaper.process(left + o, right + o, m, morphSlots[slot], morphMode, F.plain[pid::MorphAmount],
                            F.plain[pid::MorphSpeed], F.plain[pid::MorphToneShift], F.plain[pid::MorphSmooth],
                            F.plain[pid::MorphGrain]);
        if (anyBypass) {
            for (int w = 0; w < busCount; ++w) {
                if (!busBypassUsed[w])
                    continue;
                for (int k = 0; k < m; ++k) {
                    left[o + k] += buses[w].bypassLeft[o + k];
                    right[o + k] += buses[w].bypassRight[o + k];
                }
            }
        }
        fx.process(left + o, right + o, m, F, tempo.load(std::memory_order_relaxed));

        const float dB = F.plain[pid::MasterVolume];
        const float g = dB <= -35.9f ? 0.0f : std::pow(10.0f, dB / 20.0f) * 0.6f;
        const float g0 = volumeGain;
        const float step = (g - g0) / float(m);
        for (int j = 0; j < m; ++j) {
            const float gain = g0 + float(j + 1) * step;
            left[o + j] *= gain;
            right[o + j] *= gain;
        }
        volumeGain = g;
    }

    // 11. Output stage.
    float peakLeft = 0.0f, peakRight = 0.0f;
    outputStage(left, right, n, blockFrames[blocks - 1].plain[pid::MonoLows], peakLeft, peakRight);

    // 12. Scope ring.
    const uint32_t w0 = scopeWrite.load(std::memory_order_relaxed);
    for (int k = 0; k < n; ++k)
        scope[(w0 + uint32_t(k)) & uint32_t(kScopeSize - 1)].store((left[k] + right[k]) * 0.5f, std::memory_order_relaxed);
    scopeWrite.store(w0 + uint32_t(n), std::memory_order_release);

    // 13. Meters, exchanged with 0 by the editor.
    float pl = peakL.load(std::memory_order_relaxed);
    while (peakLeft > pl && !peakL.compare_exchange_weak(pl, peakLeft, std::memory_order_relaxed)) {
    }
    float pr = peakR.load(std::memory_order_relaxed);
    while (peakRight > pr && !peakR.compare_exchange_weak(pr, peakRight, std::memory_order_relaxed)) {
    }

    // 14. Idle detection.
    if (renderCount == 0 && peakLeft < 3e-6f && peakRight < 3e-6f)
        idleFrames.store(idleFrames.load(std::memory_order_relaxed) + double(n), std::memory_order_relaxed);
    else
        idleFrames.store(0.0, std::memory_order_relaxed);
}

// Tone, weight and width, Mono Lows, DC blocker and soft limiter over n frames in
// place; gives the largest magnitude of each channel after the limiter.
void Synth::outputStage(float* left, float* right, int32_t n, float monoTarget, float& peakLeft, float& peakRight)
{
    const double rate = control.sampleRate;
    peakLeft = 0.0f;
    peakRight = 0.0f;
    if (n <= 0)
        return;
    {
        const float T = shapeMacros[0], W = shapeMacros[1], Wd = shapeMacros[4];
        const float target[4] = {std::exp2(-0.25f * T), std::exp2(0.9f * T), std::exp2(0.8f * W) - 1.0f,
                                 1.0f + (Wd > 0.0f ? 0.35f * Wd : Wd)};
        const float deviation = std::fabs(toneGains[0] - 1.0f) + std::fabs(toneGains[1] - 1.0f) +
                                std::fabs(toneGains[2]) + std::fabs(toneGains[3] - 1.0f);
        const bool toneOn = macrosActive || deviation >= 0.0001f;
        if (!toneOn) {
            toneGains[0] = 1.0f;
            toneGains[1] = 1.0f;
            toneGains[2] = 0.0f;
            toneGains[3] = 1.0f;
        }
        float toneStep[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        if (toneOn) {
            const float share = std::min(float(double(n) / (0.02 * rate)), 1.0f);
            for (int q = 0; q < 4; ++q)
                toneStep[q] = share * (target[q] - toneGains[q]) / float(n);
        }
        const float kHi = float(1.0 - std::exp(-6283.1997 / rate));
        const float kLo = float(1.0 - std::exp(-816.816 / rate));
        const float kMono = float(1.0 - std::exp(-2.0 * 3.141592653589793 * 120.0 / rate));
        const float kDc = float(18.8496 / rate);
        const float release = float(std::exp(-1.0 / (0.12 * rate)));

        for (int k = 0; k < n; ++k) {
            float l = left[k], r = right[k];

            if (toneOn) {
                for (int q = 0; q < 4; ++q)
                    toneGains[q] += toneStep[q];
                toneFilter[0] += (l - toneFilter[0]) * kHi;
                toneFilter[1] += (l - toneFilter[1]) * kLo;
                toneFilter[2] += (r - toneFilter[2]) * kHi;
                toneFilter[3] += (r - toneFilter[3]) * kLo;
                const float yl = toneGains[0] * toneFilter[0] + toneGains[1] * (l - toneFilter[0]) + toneGains[2] * toneFilter[1];
                const float yr = toneGains[0] * toneFilter[2] + toneGains[1] * (r - toneFilter[2]) + toneGains[2] * toneFilter[3];
                const float mid = (yl + yr) / 2.0f;
                const float side = (yl - yr) / 2.0f * toneGains[3];
                l = mid + side;
                r = mid - side;
            }

            monoLowsAmount += (monoTarget - monoLowsAmount) * 0.002f;
            if (monoLowsAmount > 0.0001f) {
                const float mid = (l + r) / 2.0f;
                const float side = (l - r) / 2.0f;
                monoLowsState[0] += (side - monoLowsState[0]) * kMono;
                const float h = side - monoLowsState[0];
                monoLowsState[1] += (h - monoLowsState[1]) * kMono;
                const float h2 = h - monoLowsState[1];
                const float side2 = side + (h2 - side) * monoLowsAmount;
                l = mid + side2;
                r = mid - side2;
            }

            dcState[0] += (l - dcState[0]) * kDc;
            l -= dcState[0];
            dcState[1] += (r - dcState[1]) * kDc;
            r -= dcState[1];

            const float p = std::max(std::fabs(l), std::fabs(r));
            // Each channel is tested on its own: the larger of a number and a
            // value that is not a number can be the number.
            if (!(std::fabs(l) < 1000000.0f && std::fabs(r) < 1000000.0f)) {
                // Not a number, infinite or a runaway: this frame is dropped and the
                // states it passed through start again from rest, so one bad sample
                // cannot latch the output.
                l = 0.0f;
                r = 0.0f;
                limiterEnvelope = 1.0f;
                for (float& s : toneFilter)
                    s = 0.0f;
                monoLowsState[0] = monoLowsState[1] = 0.0f;
                dcState[0] = dcState[1] = 0.0f;
            } else {
                limiterEnvelope = std::max((limiterEnvelope - 1.0f) * release + 1.0f, p);
                if (limiterEnvelope > 1.00001f) {
                    const float gain = (std::tanh(2.0f * (limiterEnvelope - 1.0f)) * 0.5f + 1.0f) / limiterEnvelope;
                    l *= gain;
                    r *= gain;
                    l = std::clamp(l, -kLimiterCeiling, kLimiterCeiling);
                    r = std::clamp(r, -kLimiterCeiling, kLimiterCeiling);
                }
            }
            left[k] = l;
            right[k] = r;
            peakLeft = std::max(peakLeft, std::fabs(l));
            peakRight = std::max(peakRight, std::fabs(r));
        }
        if (!std::isfinite(monoLowsAmount))
            monoLowsAmount = 0.0f;
        const float neutral[4] = {1.0f, 1.0f, 0.0f, 1.0f};
        for (int q = 0; q < 4; ++q)
            if (!std::isfinite(toneGains[q]))
                toneGains[q] = neutral[q];
    }
}

void Synth::renderVoicePair(int32_t first, int32_t worker) { renderVoiceGroup(first, 2, worker); }

void Synth::renderVoiceGroup(int32_t first, int32_t size, int32_t worker)
{
    if (first < 0 || first >= renderCount)
        return;
    const int count = std::min({int(size), int(kFilterVoicesMax), int(renderCount - first)});
    if (count <= 0)
        return;
    int ids[kFilterVoicesMax];
    NoteInfo rec[kFilterVoicesMax];
    for (int q = 0; q < count; ++q) {
        const int v = renderList[first + q];
        ids[q] = v;
        if (renderNoteOrder[v] != voices[v].order) {
            NoteInfo r = isFiniteNote(noteInfo[v]) ? noteInfo[v] : voices[v].noteInfo;
            r.pitch += arpPitchOffset[v];
            r.gainLeft *= arpGain[v];
            r.gainRight *= arpGain[v];
            r.velocity = std::min(r.velocity * arpVelocity[v], 1.0f);
            rec[q] = r;
            renderNoteOrder[v] = voices[v].order;
        } else {
            rec[q] = renderNoteInfo[v];
        }
    }

    MixBus& bus = buses[worker];
    VoiceBlock blocks[kFilterVoicesMax];
    const int chunkBlocks = (chunkFrames + kBlockFrames - 1) / kBlockFrames;
    for (int i = 0; i < chunkBlocks; ++i) {
        const int o = kBlockFrames * i;
        const int m = std::min(kBlockFrames, chunkFrames - o);
        const ControlFrame& F = blockFrames[i];
        bool live[kFilterVoicesMax];
        bool anyLive = false;
        for (int q = 0; q < count; ++q) {
            live[q] = voices[ids[q]].active != 0;
            anyLive = anyLive || live[q];
        }
        if (!anyLive)
            break;
        for (int q = 0; q < count; ++q) {
            if (!live[q])
                continue;
            const int v = ids[q];
            Voice& voice = voices[v];
            voice.stepRetrigger = 0;
            if (!voice.released) {
                const bool keys = v == monoVoice && sequencerKeyCount > 0;
                voice.stepSequencer(m, F, keys ? sequencerKeys : nullptr, keys ? sequencerKeyCount : 0);
            }
            const int k = std::clamp(int(voice.keyIndex), 0, kMaxVoices - 1);
            NoteInfo& r = rec[q];
            if (voice.keyChanged && isFiniteNote(noteInfo[k])) {
                voice.glideOffset += r.pitch - noteInfo[k].pitch;
                voice.keyChanged = 0;
                r.pitch = noteInfo[k].pitch;
                r.cutoffMod = noteInfo[k].cutoffMod;
                r.resonanceMod = noteInfo[k].resonanceMod;
                r.velocity = noteInfo[k].velocity;
            }
            NoteInfo target = r;
            // Holder first: a slot that sounds may be rendering (and ending) on
            // another worker, so only a holder's other fields are read.
            if ((k == v || (voices[k].holder && voices[k].active && voices[k].order == voice.keyOrder)) &&
                isFiniteNote(noteInfo[k])) {
                const NoteInfo& host = noteInfo[k];
                target.pitch = host.pitch + arpPitchOffset[k];
                target.cutoffMod = host.cutoffMod;
                target.resonanceMod = host.resonanceMod;
                target.gainLeft = host.gainLeft * arpGain[k];
                target.gainRight = host.gainRight * arpGain[k];
            }
            const float e = float(m) / float(callFramesLeft - o);
            const float ge = (e < 0.35f && v == monoVoice && chunkHeldKeys > 1) ? 0.35f : e;
            r.pitch += (target.pitch - r.pitch) * e;
            r.cutoffMod += (target.cutoffMod - r.cutoffMod) * e;
            r.resonanceMod += (target.resonanceMod - r.resonanceMod) * e;
            r.gainLeft += (target.gainLeft - r.gainLeft) * ge;
            r.gainRight += (target.gainRight - r.gainRight) * ge;

            voice.renderOscillators(blocks[q], m, r, F);
            if (voice.stepRetrigger)
                std::atomic_ref<uint8_t>(blockStepRetrigger[i]).store(1, std::memory_order_relaxed);
        }

        // The filter runs the block's live voices in one pass: every lane on its own,
        // so each voice comes out as it would alone or in any pair.
        FilterState* states[kFilterVoicesMax];
        const FilterCoeffs* coeffs[kFilterVoicesMax];
        float* lefts[kFilterVoicesMax];
        float* rights[kFilterVoicesMax];
        int filtered = 0;
        for (int q = 0; q < count; ++q) {
            if (!live[q])
                continue;
            states[filtered] = &voices[ids[q]].filter;
            coeffs[filtered] = &blocks[q].coeffs;
            lefts[filtered] = blocks[q].left;
            rights[filtered] = blocks[q].right;
            ++filtered;
        }
        renderFilterVoices(FilterVoices{states, coeffs, lefts, rights, filtered}, m);

        // The amplifiers of the live voices side by side; each adds itself to the bus in
        // the order of the render list.
        Voice* ampVoices[kFilterVoicesMax];
        const VoiceBlock* ampBlocks[kFilterVoicesMax];
        const NoteInfo* ampNotes[kFilterVoicesMax];
        bool bypass[kFilterVoicesMax];
        int amped = 0;
        for (int q = 0; q < count; ++q) {
            if (!live[q])
                continue;
            ampVoices[amped] = &voices[ids[q]];
            ampBlocks[amped] = &blocks[q];
            ampNotes[amped] = &rec[q];
            ++amped;
        }
        for (int a = 0; a < amped; a += kMaxAmpGroup)
            renderAmpGroup(ampVoices + a, ampBlocks + a, ampNotes + a, std::min(amped - a, kMaxAmpGroup), bus.left + o,
                           bus.right + o, bus.bypassLeft + o, bus.bypassRight + o, m, F, bypass + a);
        for (int q = 0; q < amped; ++q)
            if (bypass[q])
                busBypassUsed[worker] = 1;
    }
    for (int q = 0; q < count; ++q)
        renderNoteInfo[ids[q]] = rec[q];
}

} // namespace engine
