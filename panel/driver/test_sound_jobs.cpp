// The stand-in jobs run through the real job frame (private engine, result blob, done
// flag last); only the operation differs, gated by a ticket so a test decides when
// each job ends.
#include "panel/driver/test_sound_jobs.h"

#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/synth.h"
#include "panel/panel_impl.h"
#include "panel/sound_jobs.h"

namespace {

// Jobs get their ticket when launched (on the GUI thread), so a release lets exactly
// the jobs launched before it finish, however late their threads reach the gate.
struct Gate {
    std::mutex lock;
    std::condition_variable opened;
    int64_t started = 0;
    // Highest ticket allowed through. Tickets start at 1, so 0 holds every ticketed job and
    // INT64_MAX holds none.
    int64_t releasedUpTo = 0;
    int64_t finished = 0;
    // useTestSoundJobs leaves this alone, so an earlier run's seed stays readable until a new job
    // reaches the gate.
    uint32_t lastSeed = 0;
};

// Set on the job's own thread before its body runs. A thread not started by startTicketed keeps 0
// and passes the gate without waiting.
thread_local int64_t jobTicket = 0;

Gate& gate() {
    static Gate g;
    return g;
}

void standInOperation(engine::Synth& synth, const SoundJobArguments& args) {
    Gate& g = gate();
    {
        std::unique_lock<std::mutex> hold(g.lock);
        // Stored before the wait, so a test can read the seed while the job is still held.
        g.lastSeed = args.seed;
        // The wait gives up the lock while it sleeps, so other jobs can still take tickets and be
        // released.
        g.opened.wait(hold, [&] { return g.releasedUpTo >= jobTicket; });
    }
    std::atomic<float>& mode = synth.params[engine::pid::SequencerMode];
    // A mode of 0.0 becomes 1.0 and 1.0 becomes 0.0, so the result differs from the sound handed
    // in.
    mode.store(mode.load() > 0.5f ? 0.0f : 1.0f);
    synth.params[engine::pid::ShapeTone].store(1.0f);
    std::lock_guard<std::mutex> hold(g.lock);
    ++g.finished;
}

void newSound(NewSoundJobArguments args) { runSoundJob(args, &standInOperation); }
void vary(VaryJobArguments args) { runSoundJob(args, &standInOperation); }
void polish(PolishJobArguments args) { runSoundJob(args, &standInOperation); }
void instrument(InstrumentJobArguments args) { runSoundJob(args, &standInOperation); }

const SoundJobBodies kStandIns{&newSound, &vary, &polish, &instrument};

std::thread startTicketed(std::function<void()> body) {
    Gate& g = gate();
    int64_t ticket = 0;
    {
        std::lock_guard<std::mutex> hold(g.lock);
        ticket = ++g.started;
    }
    // The ticket is captured by value because jobTicket is thread-local: setting it in the
    // launching thread would not reach the new one.
    return std::thread([ticket, run = std::move(body)]() {
        jobTicket = ticket;
        run();
    });
}

}  // namespace

void useTestSoundJobs(bool atOnce) {
    Gate& g = gate();
    {
        std::lock_guard<std::mutex> hold(g.lock);
        g.started = 0;
        g.finished = 0;
        g.releasedUpTo = atOnce ? INT64_MAX : 0;
    }
    g.opened.notify_all();
    setSoundJobBodies(&kStandIns);
    setSoundJobThreadStarter(&startTicketed);
}

void useTestJobThreads() { setSoundJobThreadStarter(&startTicketed); }

void useRealSoundJobs() {
    Gate& g = gate();
    {
        std::lock_guard<std::mutex> hold(g.lock);
        g.releasedUpTo = INT64_MAX;
    }
    g.opened.notify_all();
    setSoundJobBodies(nullptr);
    setSoundJobThreadStarter(nullptr);
}

void releaseTestJobs() {
    Gate& g = gate();
    {
        std::lock_guard<std::mutex> hold(g.lock);
        // Only ever raises the limit, so an INT64_MAX set by atOnce survives. With three jobs
        // started the limit goes from 0 to 3: tickets 1 to 3 pass and a fourth waits.
        if (g.releasedUpTo < g.started) g.releasedUpTo = g.started;
    }
    g.opened.notify_all();
}

int32_t testJobsStarted() {
    Gate& g = gate();
    std::lock_guard<std::mutex> hold(g.lock);
    return static_cast<int32_t>(g.started);
}

bool awaitSoundJob(const PanelImpl& panel, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (panel.job && !panel.job->done.load()) {
        // Checked after the done flag, so a finished job gives true even with zero seconds.
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

int32_t testJobsFinished() {
    Gate& g = gate();
    std::lock_guard<std::mutex> hold(g.lock);
    return static_cast<int32_t>(g.finished);
}

uint32_t lastTestJobSeed() {
    Gate& g = gate();
    std::lock_guard<std::mutex> hold(g.lock);
    return g.lastSeed;
}
