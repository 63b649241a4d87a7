// The FX page's live spectrum as a free function: the tick, the scope ring and
// the sample rate come in, 75 band levels 0..1 with a peak fall-off go out.
#pragma once

#include <atomic>
#include <cstdint>

constexpr int32_t kSpectrumBands = 75;
constexpr int32_t kSpectrumScopeSize = 4096;

// The analyser's state between two updates.
struct SpectrumTiming {
    uint32_t scopePosition = 0;
    uint32_t tick = 0;
};

// One analyser update at tick `now` (ms): nothing within 60 ms of the last
// analysis (unsigned difference), nothing while the write index stands still
// and every band is already 0; otherwise the ring (oldest sample at `write`) is
// windowed, transformed and reduced. Returns true when the bands were updated.
// Bands stay within 0..1 whatever the ring holds (an infinite or NaN sample
// lights the bands it reaches, never turns a band into NaN).
bool analyseSpectrum(float bands[kSpectrumBands], SpectrumTiming& timing, bool& silent,
                     const std::atomic<float>* scope, uint32_t write, float rate, uint32_t now);
