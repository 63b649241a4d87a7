// The engine's own small thread pool. Jobs of one batch are claimed with a
// compare-and-swap on one 64-bit word (generation << 32 | next job index), so a
// worker that wakes late for an old batch can never claim a job of a newer one.
// The calling (audio) thread works as worker 0 and then waits by spinning,
// then yielding; it never waits on a lock.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
public:
    using Job = void (*)(void* context, int jobIndex, int worker);

    static constexpr int kMaxWorkers = 3;   // worker ids 1..3; id 0 is the audio thread

    WorkerPool() = default;
    ~WorkerPool() { stop(); }
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Starts `count` (at most kMaxWorkers) threads when the pool has none. A
    // pool that already runs is left unchanged. Returns the number of threads.
    int start(int count);

    // Ends and joins all workers. Safe to call on an empty pool.
    void stop();

    int workerCount() const { return int(threads.size()); }

    // Runs jobs 0..jobCount-1 of one batch on the workers and the calling thread
    // (as worker 0) and returns when all of them are done. Only the pool's mutex
    // is taken, briefly, to publish the batch.
    void run(Job job, void* context, int jobCount);

    static void workerLoop(WorkerPool* pool, int id);

    std::vector<std::thread> threads;
    std::mutex mutex;
    std::condition_variable wake;
    uint8_t stopping = 0;
    uint32_t generation = 0;            // wraps; only compared for equality
    Job job = nullptr;
    void* context = nullptr;
    int32_t jobCount = 0;
    std::atomic<uint64_t> claim{0};
    std::atomic<int32_t> done{0};

private:
    // Claims and runs jobs of generation `gen` until none is left.
    void claimJobs(uint32_t gen, Job j, void* ctx, int32_t count, int id);
};

} // namespace engine
