/*
 * Spreads the numbered jobs of a batch over a few long-lived threads and the caller. run()
 * publishes the batch and a new generation under the mutex; workerLoop wakes on it, copies the
 * batch and joins the caller in claimJobs, where claim hands out indexes and done counts finished
 * jobs. There is room for one batch at a time, so calls of run(), start() and stop() must not
 * overlap.
 */
#include "engine/worker_pool.h"

#include "engine/platform_seam.h"

#include <system_error>

namespace engine {

int WorkerPool::start(int count)
{
    if (!threads.empty())
        return int(threads.size());
    if (count > kMaxWorkers)
        count = kMaxWorkers;
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = 0;
    }
    threads.reserve(kMaxWorkers);
    for (int id = 1; id <= count; ++id) {
        try {
            threads.emplace_back(&WorkerPool::workerLoop, this, id);
        } catch (const std::system_error&) {
            break;   // the system gave no more threads; render with what we have
        }
    }
    return int(threads.size());
}

void WorkerPool::stop()
{
    if (threads.empty())
        return;
    {
        // Under the mutex, so a worker cannot miss the flag between testing it and going to sleep.
        std::lock_guard<std::mutex> lock(mutex);
        stopping = 1;
    }
    wake.notify_all();
    for (std::thread& t : threads)
        t.join();
    threads.clear();
    threads.shrink_to_fit();
}

void WorkerPool::claimJobs(uint32_t gen, Job j, void* ctx, int32_t count, int id)
{
    uint64_t c = claim.load(std::memory_order_acquire);
    // With generation 5 and count 3, claim passes through 5:0, 5:1 and 5:2; at 5:3 the index test
    // ends the loop.
    while (uint32_t(c) < uint32_t(count) && uint32_t(c >> 32) == gen) {
        if (claim.compare_exchange_weak(c, c + 1, std::memory_order_acq_rel, std::memory_order_acquire)) {
            j(ctx, int(uint32_t(c)), id);
            done.fetch_add(1, std::memory_order_acq_rel);
            c = claim.load(std::memory_order_acquire);
        }
    }
}

void WorkerPool::run(Job j, void* ctx, int count)
{
    if (count <= 0)
        return;
    uint32_t gen;
    {
        std::lock_guard<std::mutex> lock(mutex);
        job = j;
        context = ctx;
        jobCount = count;
        done.store(0, std::memory_order_relaxed);
        generation += 1u;
        gen = generation;
        // Stored after done is cleared: whoever claims an index of this generation also sees that
        // zero.
        claim.store(uint64_t(gen) << 32, std::memory_order_release);
    }
    wake.notify_all();

    claimJobs(gen, j, ctx, count, 0);

    int polls = 0;
    while (done.load(std::memory_order_acquire) < count) {
        if (polls < 2000) {
            ++polls;
            cpuPause();
        } else {
            std::this_thread::yield();
        }
    }
}

void WorkerPool::workerLoop(WorkerPool* pool, int id)
{
    raiseThreadToTimeCritical();
    DenormalScope denormals;
    // After a restart this can differ from generation at once; the worker then finds the old batch
    // used up and waits again.
    uint32_t seen = 0;
    for (;;) {
        Job j;
        void* ctx;
        int32_t count;
        {
            std::unique_lock<std::mutex> lock(pool->mutex);
            pool->wake.wait(lock, [&] { return pool->stopping || pool->generation != seen; });
            if (pool->stopping)
                return;
            j = pool->job;
            ctx = pool->context;
            count = pool->jobCount;
            seen = pool->generation;
        }
        pool->claimJobs(seen, j, ctx, count, id);
    }
}

} // namespace engine
