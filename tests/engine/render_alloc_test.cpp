// The render path never allocates: a counting replacement of the global
// allocation functions watches a run of note starts, releases and renders,
// serial and on the worker pool.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/synth.h"

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};

void* countedAlloc(std::size_t n)
{
    if (gCounting.load(std::memory_order_relaxed))
        gAllocations.fetch_add(1, std::memory_order_relaxed);
    void* p = std::malloc(n ? n : 1);
    if (!p)
        throw std::bad_alloc();
    return p;
}
} // namespace

void* operator new(std::size_t n) { return countedAlloc(n); }
void* operator new[](std::size_t n) { return countedAlloc(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    try {
        return countedAlloc(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept
{
    try {
        return countedAlloc(n);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace engine;

TEST(RenderAllocation, NoteScriptRendersWithoutAllocating)
{
    for (bool multi : {false, true}) {
        auto s = std::make_unique<Synth>();
        s->setSampleRate(48000.0);
        for (int a = 0; a < 3; ++a) {
            s->params[kOscillatorParams[a].voices].store(1.0f);
            s->params[kOscillatorParams[a].level].store(0.7f);
        }
        s->params[pid::ReverbMix].store(0.3f);
        s->params[pid::DelayMix].store(0.2f);
        s->setMultiCore(multi);
        std::vector<float> l(1024), r(1024);
        s->render(l.data(), r.data(), 64);   // the first call may touch lazily built tables

        gAllocations.store(0);
        gCounting.store(true);
        const int sizes[] = {1, 64, 333, 512, 1024, 17};
        for (int round = 0; round < 6; ++round) {
            for (int v = 0; v < 12; ++v) {
                NoteInfo n;
                n.pitch = float(4000 + 150 * v + 100 * round);
                n.gainLeft = n.gainRight = 0.2f;
                s->startVoice((round * 12 + v) % kMaxVoices, n);
            }
            s->render(l.data(), r.data(), sizes[round]);
            for (int v = 0; v < 6; ++v)
                s->releaseVoice((round * 12 + v) % kMaxVoices);
            s->render(l.data(), r.data(), 1024);
            s->killVoice((round * 12 + 7) % kMaxVoices);
        }
        gCounting.store(false);
        EXPECT_EQ(gAllocations.load(), 0) << (multi ? "multicore" : "serial");
    }
}

TEST(RenderAllocation, TheCounterSeesAllocations)
{
    gAllocations.store(0);
    gCounting.store(true);
    auto* p = new std::vector<int>(100);
    gCounting.store(false);
    delete p;
    EXPECT_GE(gAllocations.load(), 2);
}
