#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>
#include <xmmintrin.h>

#include "engine/platform_seam.h"
#include "engine/worker_pool.h"

using namespace engine;

namespace {

struct Tally {
    std::atomic<int> runs[64];
    std::atomic<int> byWorker[4];
};

void countJob(void* context, int job, int worker)
{
    auto* t = static_cast<Tally*>(context);
    t->runs[job].fetch_add(1);
    t->byWorker[worker].fetch_add(1);
}

} // namespace

TEST(WorkerPoolStress, EveryJobRunsExactlyOnce)
{
    WorkerPool pool;
    EXPECT_EQ(pool.start(3), 3);
    EXPECT_EQ(pool.start(3), 3);   // a running pool is left as it is
    for (int batch = 0; batch < 300; ++batch) {
        Tally t{};
        const int jobs = 1 + batch % 24;
        pool.run(countJob, &t, jobs);
        for (int j = 0; j < 64; ++j)
            ASSERT_EQ(t.runs[j].load(), j < jobs ? 1 : 0) << "batch " << batch << " job " << j;
    }
    pool.stop();
    EXPECT_EQ(pool.workerCount(), 0);
    pool.stop();   // stopping twice is harmless
}

TEST(WorkerPool, RunsOnTheCallerAloneWithoutThreads)
{
    WorkerPool pool;
    Tally t{};
    pool.run(countJob, &t, 5);
    EXPECT_EQ(t.byWorker[0].load(), 5);
    pool.run(countJob, &t, 0);
    EXPECT_EQ(t.byWorker[0].load(), 5);
}

TEST(WorkerPool, RestartsAfterStop)
{
    WorkerPool pool;
    pool.start(2);
    pool.stop();
    EXPECT_EQ(pool.start(2), 2);
    Tally t{};
    pool.run(countJob, &t, 10);
    int total = 0;
    for (int w = 0; w < 4; ++w)
        total += t.byWorker[w].load();
    EXPECT_EQ(total, 10);
}

TEST(WorkerPool, GenerationWrapsWithoutConfusingBatches)
{
    WorkerPool pool;
    pool.generation = 0xfffffffeu;   // next batches cross the wrap
    pool.start(3);
    for (int batch = 0; batch < 6; ++batch) {
        Tally t{};
        pool.run(countJob, &t, 8);
        for (int j = 0; j < 8; ++j)
            ASSERT_EQ(t.runs[j].load(), 1);
    }
}

namespace {

// Per worker id: jobs run, and jobs that found flush-to-zero or denormals-are-zero off.
struct ModeTally {
    std::atomic<int> runs[4];
    std::atomic<int> unflushed[4];
};

void modeJob(void* context, int, int worker)
{
    auto* t = static_cast<ModeTally*>(context);
    t->runs[worker].fetch_add(1);
    if ((_mm_getcsr() & 0x8040u) != 0x8040u)
        t->unflushed[worker].fetch_add(1);
    // The calling thread holds on (for at most a second) until a worker has woken and
    // taken a job, so that the workers get their share however slowly they wake.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (worker == 0 && t->runs[1] + t->runs[2] + t->runs[3] == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
}

} // namespace

// Every worker renders with flush-to-zero and denormals-are-zero on, whatever the mode
// of the thread that started the pool.
TEST(WorkerPool, WorkersFlushDenormals)
{
    const unsigned before = _mm_getcsr();
    _mm_setcsr(before & ~0x8040u);
    WorkerPool pool;
    pool.start(3);
    _mm_setcsr(before);
    ModeTally t{};
    for (int batch = 0; batch < 4; ++batch)
        pool.run(modeJob, &t, 24);
    EXPECT_GT(t.runs[1] + t.runs[2] + t.runs[3], 0) << "no worker took a job";
    for (int w = 1; w < 4; ++w)
        EXPECT_EQ(t.unflushed[w].load(), 0) << "worker " << w;
    pool.stop();
}

TEST(PlatformSeam, ProcessorCountAndDenormals)
{
    EXPECT_GE(activeProcessorCount(), 1);
    volatile float tiny = 1e-38f;
    {
        DenormalScope scope;
        volatile float d = tiny * 1e-3f;
        EXPECT_EQ(d, 0.0f);
    }
    volatile float d = tiny * 1e-3f;
    EXPECT_GT(d, 0.0f);
}
