// suggestMorphSettings from the recording's sustain share and tone movement,
// and the editor's form that reports every changed parameter to the host.
#include "design/morph_suggestions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "design/morph_source.h"
#include "engine/synth.h"
#include "panel/panel_impl.h"

namespace {

// Chooses Morph parameter values from the recording the engine holds and passes the changes on to
// the host. The tone track and body model are copied under the source's lock and judged after it
// is released: first whether the body sustains, then, for a sustained one, whether its tone moves.
// Those two answers pick the values. The panel's form snapshots the parameters before the choice
// and compares them after it, so its steps must stay in that order.
float limit01(float v) {
    if (!(v > 0.0f)) return 0.0f;
    return v < 1.0f ? v : 1.0f;
}

// The mean change in dB over 80 ms of the frames that are loud enough, above 3.2 dB.
bool toneMoves(const std::vector<uint8_t>& tone, int32_t frames) {
    constexpr int kBands = engine::kMorphBands;
    int pairs = 0;
    double total = 0.0;
    // Frames are 10 ms long, so k - 8 lies 80 ms back and a pair is taken every 40 ms. With 8
    // frames or fewer there is no pair and the answer is false.
    for (int32_t k = 8; k < frames; k += 4) {
        const uint8_t* prev = &tone[static_cast<size_t>(k - 8) * kBands];
        const uint8_t* cur = &tone[static_cast<size_t>(k) * kBands];
        // Tone bytes are quarter dB with 192 as 0 dB, so a pair is skipped when the highest band
        // of its earlier frame is at 190 (-0.5 dB) or less.
        if (*std::max_element(prev, prev + kBands) <= 190) continue;
        double change = 0.0;
        for (int b = 0; b < kBands; ++b) change += std::abs(static_cast<int>(cur[b]) - static_cast<int>(prev[b])) * 0.25;
        total += change / kBands;
        ++pairs;
    }
    return pairs > 0 && total / pairs > 3.2;
}

}  // namespace

void suggestMorphSettings(engine::Synth& synth, float amount) {
    int32_t frames = 0;
    std::vector<uint8_t> tone;
    engine::BodyModelPtr body;
    {
        std::lock_guard<std::mutex> guard(synth.morphSourceLock);
        const engine::MorphSource& src = synth.morphSource;
        frames = std::max(0, src.frameCount);
        // Limits the count to the whole frames that tone holds, because the copy below and
        // toneMoves index by it without further checks.
        frames = std::min(frames, static_cast<int32_t>(src.tone.size() / engine::kMorphBands));
        tone.assign(src.tone.begin(), src.tone.begin() + static_cast<size_t>(frames) * engine::kMorphBands);
        body = src.body;
    }
    const bool sustained = body && body->sustainShare > 0.5f;
    const bool moving = sustained && toneMoves(tone, frames);
    namespace pid = engine::pid;
    auto set = [&](int p, float v) { synth.params[p].exchange(v); };
    set(pid::MorphMode, sustained ? 1.0f : 0.5f);
    set(pid::MorphAmount, limit01(amount));
    set(pid::MorphToneShift, 0.5f);
    set(pid::MorphBody, moving ? 0.6f : 1.0f);
    set(pid::MorphStrike, sustained ? 0.25f : 0.9f);
    set(pid::MorphGrain, moving ? 0.2f : 0.35f);
    set(pid::MorphSpeed, moving || !sustained ? 0.6241963505744934f : 0.4857191741466522f);
    set(pid::MorphSmooth, moving ? 0.4147410988807678f : sustained ? 0.6353476047515869f : 0.44046950340270996f);
}

void PanelImpl::applyMorphSuggestions() {
    float before[engine::kParamCount];
    for (int32_t p = 0; p < engine::kParamCount; ++p) before[p] = synth->params[p].load();
    suggestMorphSettings(*synth, suggestedMorphAmount(*synth));
    for (int32_t p = 0; p < engine::kParamCount; ++p) {
        const float now = synth->params[p].load();
        if (now == before[p]) continue;  // a NaN on either side counts as a change
        host->beginEdit(p);
        sendParamToHost(p, now);
        host->endEdit(p);
    }
}
