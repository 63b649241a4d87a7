// Voice filter kernels: cost per voice-sample for every filter type, and a
// decaying tail (states sinking into the denormal range) with flush-to-zero
// and denormals-are-zero on and off.
#include "engine/filter.h"

#include <benchmark/benchmark.h>
#include <xmmintrin.h>

#include <cstdint>
#include <cstring>

namespace {

using namespace engine;

constexpr int kBlocks = 32;  // one 512-frame chunk of 16-frame blocks
constexpr int kFrames = 16;
constexpr double kRate = 48000.0;

struct PairBuffers {
    float in[4][kBlocks * kFrames];
    float work[4][kFrames];
};

void fillNoise(PairBuffers& b) {
    uint32_t seed = 0x12345678u;
    for (auto& line : b.in)
        for (float& v : line) {
            seed ^= seed << 13;
            seed ^= seed >> 17;
            seed ^= seed << 5;
            v = 0.5f * static_cast<float>(static_cast<int32_t>(seed)) / 2147483648.0f;
        }
}

// Restores the floating-point mode at scope exit.
struct CsrGuard {
    unsigned int saved = _mm_getcsr();
    explicit CsrGuard(bool flush) {
        const unsigned int ftzDaz = 0x8040u;
        _mm_setcsr(flush ? (saved | ftzDaz) : (saved & ~ftzDaz));
    }
    ~CsrGuard() { _mm_setcsr(saved); }
};

// Two voices of one type, cutoffs sweeping per block as envelopes do, with
// resonance and drive so that the saturators do real work.
void BM_FilterPair(benchmark::State& state) {
    const int32_t type = static_cast<int32_t>(state.range(0));
    const int32_t driveType = static_cast<int32_t>(state.range(1));
    CsrGuard csr(true);  // as on the audio thread and the workers
    static PairBuffers buffers;
    fillNoise(buffers);
    FilterCoeffs coeffs[2][kBlocks];
    for (int b = 0; b < kBlocks; ++b) {
        computeFilterCoeffs(coeffs[0][b], type, 300.0f + 150.0f * b, 0.6f, 0.3f, kRate, driveType);
        computeFilterCoeffs(coeffs[1][b], type, 5000.0f - 120.0f * b, 0.4f, 0.3f, kRate, driveType);
    }
    FilterState a, bState;
    resetFilterState(a);
    resetFilterState(bState);
    for (auto _ : state) {
        for (int b = 0; b < kBlocks; ++b) {
            for (int l = 0; l < 4; ++l)
                std::memcpy(buffers.work[l], buffers.in[l] + b * kFrames, sizeof(buffers.work[l]));
            renderFilterPair(&a, &coeffs[0][b], buffers.work[0], buffers.work[1], &bState,
                             &coeffs[1][b], buffers.work[2], buffers.work[3], kFrames);
            benchmark::DoNotOptimize(buffers.work);
        }
    }
    const double voiceSamples = 2.0 * kBlocks * kFrames;
    state.counters["ns_per_voice_sample"] = benchmark::Counter(
        voiceSamples, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(driveType == 0 ? "Soft" : "Fuzz");
}

void filterTypes(benchmark::internal::Benchmark* b) {
    for (int type = 0; type < kFilterTypeCount; ++type) b->Args({type, 0});
    b->Args({kFilterPoly24Lp, 3});
    b->Args({kFilterStateLp, 3});
}
BENCHMARK(BM_FilterPair)->Apply(filterTypes);

// Groups of 2, 4, 8 and 16 voices of one type in one pass, as the render runs them:
// ns per voice-sample on the kernels in use (AVX2 where the processor has it).
void BM_FilterVoices(benchmark::State& state) {
    const int32_t type = static_cast<int32_t>(state.range(0));
    const int count = static_cast<int>(state.range(1));
    CsrGuard csr(true);
    static float input[kFilterVoicesMax][2][kBlocks * kFrames];
    uint32_t seed = 0x2468aceu;
    for (auto& voice : input)
        for (auto& line : voice)
            for (float& v : line) {
                seed ^= seed << 13;
                seed ^= seed >> 17;
                seed ^= seed << 5;
                v = 0.5f * static_cast<float>(static_cast<int32_t>(seed)) / 2147483648.0f;
            }
    static FilterCoeffs coeffs[kBlocks][kFilterVoicesMax];
    FilterState states[kFilterVoicesMax];
    for (int j = 0; j < count; ++j) {
        resetFilterState(states[j]);
        for (int b = 0; b < kBlocks; ++b)
            computeFilterCoeffs(coeffs[b][j], type, 300.0f + 40.0f * b + 500.0f * j, 0.6f, 0.3f, kRate, 0);
    }
    float work[kFilterVoicesMax][2][kFrames];
    FilterState* sp[kFilterVoicesMax];
    const FilterCoeffs* cp[kFilterVoicesMax];
    float* lp[kFilterVoicesMax];
    float* rp[kFilterVoicesMax];
    for (int j = 0; j < count; ++j) {
        sp[j] = &states[j];
        lp[j] = work[j][0];
        rp[j] = work[j][1];
    }
    for (auto _ : state) {
        for (int b = 0; b < kBlocks; ++b) {
            for (int j = 0; j < count; ++j) {
                std::memcpy(work[j][0], input[j][0] + b * kFrames, sizeof(work[j][0]));
                std::memcpy(work[j][1], input[j][1] + b * kFrames, sizeof(work[j][1]));
                cp[j] = &coeffs[b][j];
            }
            renderFilterVoices(FilterVoices{sp, cp, lp, rp, count}, kFrames);
            benchmark::DoNotOptimize(work);
        }
    }
    const double voiceSamples = double(count) * kBlocks * kFrames;
    state.counters["ns_per_voice_sample"] = benchmark::Counter(
        voiceSamples, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FilterVoices)
    ->ArgNames({"type", "voices"})
    ->Args({kFilterPoly24Lp, 2})
    ->Args({kFilterPoly24Lp, 4})
    ->Args({kFilterPoly24Lp, 8})
    ->Args({kFilterPoly24Lp, 16})
    ->Args({kFilterThick24Lp, 8})
    ->Args({kFilterThick24Lp, 16})
    ->Args({kFilterStateLp, 8})
    ->Args({kFilterStateLp, 16});

// A released pair whose input has gone silent: every iteration starts the
// states just above the smallest normal float, so that they decay through the
// denormal range while the block renders.
void BM_FilterDecayingTail(benchmark::State& state) {
    const int32_t type = static_cast<int32_t>(state.range(0));
    const bool flush = state.range(1) != 0;
    CsrGuard csr(flush);
    FilterCoeffs c;
    computeFilterCoeffs(c, type, 200.0f, 0.3f, 0.0f, kRate, 0);
    FilterState a, b;
    resetFilterState(a);
    float work[4][kFrames];
    for (auto _ : state) {
        for (int ch = 0; ch < 2; ++ch) {
            a.s1[ch] = 3e-38f;
            a.s2[ch] = -2e-38f;
            a.s3[ch] = 4e-38f;
            a.s4[ch] = 5e-38f;
            a.lastInput[ch] = 0.0f;
        }
        b = a;
        for (int blk = 0; blk < kBlocks; ++blk) {
            std::memset(work, 0, sizeof(work));
            renderFilterPair(&a, &c, work[0], work[1], &b, &c, work[2], work[3], kFrames);
            benchmark::DoNotOptimize(work);
        }
    }
    const double voiceSamples = 2.0 * kBlocks * kFrames;
    state.counters["ns_per_voice_sample"] = benchmark::Counter(
        voiceSamples, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(flush ? "flush-to-zero on" : "flush-to-zero off");
}
BENCHMARK(BM_FilterDecayingTail)
    ->Args({kFilterPoly24Lp, 1})
    ->Args({kFilterPoly24Lp, 0})
    ->Args({kFilterStateLp, 1})
    ->Args({kFilterStateLp, 0});

}  // namespace
