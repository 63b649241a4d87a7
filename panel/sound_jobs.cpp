// The editor's side of the sound-design jobs: at most one running per editor, started
// with a copy of the sound and a seed, reaped on the GUI thread once its done flag is
// set and no drag is under way, and applied as one undoable change.
#include "panel/sound_jobs.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "design/instrument.h"
#include "engine/synth.h"
#include "panel/panel_impl.h"
#include "platform/services.h"

const wchar_t kJobNotStarted[] = L"The computer refused to start the job. Close other programs and try again.";

namespace {

const SoundJobBodies* installedBodies = nullptr;
SoundJobThreadStarter installedStarter = nullptr;

std::thread startThread(std::function<void()> body) {
    if (installedStarter) return installedStarter(std::move(body));
    return std::thread(std::move(body));
}

// Fills the arguments every job shares and starts its body; the caller has checked
// that no job exists. A refused thread leaves the editor idle with a status message.
template <class Arguments>
void launch(PanelImpl& panel, int32_t button, Arguments args, void (*body)(Arguments)) {
    panel.runningJob = button;
    try {
        panel.job = new SoundJob();
        args.job = panel.job;
        args.seed = panel.jobSeedCounter + tickCount() * 0x9E3779B1u + 1u;
        ++panel.jobSeedCounter;
        args.state = engine::Synth::writeState(*panel.synth);
        panel.job->thread = startThread([body, a = std::move(args)]() mutable { body(std::move(a)); });
    } catch (const std::exception&) {
        deleteSoundJob(panel.job);
        panel.job = nullptr;
        panel.runningJob = -1;
        panel.showStatus(kJobNotStarted);
    }
}

}  // namespace

void setSoundJobBodies(const SoundJobBodies* bodies) { installedBodies = bodies; }

void setSoundJobThreadStarter(SoundJobThreadStarter starter) { installedStarter = starter; }

bool dragInProgress(const PanelImpl& p) {
    return p.pressedControl >= 0 || p.eqDragging || p.editDragging || p.draggedEffect >= 0 || p.stripDrag != 0;
}

void PanelImpl::startNewSoundJob(std::pair<int32_t, int32_t> kindAndCharacter, bool sequenceWanted, int32_t button) {
    if (job) return;
    NewSoundJobArguments args;
    args.kind = kindAndCharacter.first;
    args.character = kindAndCharacter.second;
    args.sequence = sequenceWanted;
    launch(*this, button, std::move(args),
           installedBodies && installedBodies->newSound ? installedBodies->newSound : &runNewSoundJob);
}

void PanelImpl::startVaryJob(int32_t button) {
    if (job) return;
    launch(*this, button, VaryJobArguments(), installedBodies && installedBodies->vary ? installedBodies->vary : &runVaryJob);
}

void PanelImpl::startPolishJob(int32_t button) {
    if (job) return;
    launch(*this, button, PolishJobArguments(),
           installedBodies && installedBodies->polish ? installedBodies->polish : &runPolishJob);
}

void PanelImpl::startInstrumentJob(int32_t type, int32_t button) {
    if (job) return;
    InstrumentJobArguments args;
    args.type = type;
    launch(*this, button, std::move(args),
           installedBodies && installedBodies->instrument ? installedBodies->instrument : &runInstrumentJob);
}

bool PanelImpl::reapSoundJob() {
    if (!job || !job->done.load()) return false;
    // A result applied under a drag would rebuild the layout and bracket its changes
    // inside the drag's own; it waits for the first pass after the release.
    // Nor is it applied by a pass inside a one-shot edit's open bracket, nor while a
    // load keeps itself out of the history (a message box it shows runs the window's
    // timer, and the result would then land without its undo step).
    if (dragInProgress(*this) || hostEditOpen || undoSuspended) return false;
    if (job->thread.joinable()) job->thread.join();
    std::vector<uint8_t> result = std::move(job->result);
    deleteSoundJob(job);
    job = nullptr;
    runningJob = -1;
    pushUndo();
    applyState(result, false);
    dropMorphPicture();
    return true;
}

void deleteSoundJob(SoundJob* job) {
    if (!job) return;
    if (job->thread.joinable()) job->thread.join();
    delete job;
}

void runSoundJobButton(PanelImpl& panel, int32_t id) {
    if (id == 14) {
        panel.startNewSoundJob({panel.newSoundKind, panel.newSoundCharacter}, !panel.newSoundPlayed, 14);
    } else if (id == 15) {
        panel.startVaryJob(15);
    } else if (id == 16) {
        panel.startPolishJob(16);
    } else if (id >= 54 && id <= 59) {
        const int32_t type = id - 54;
        panel.newSoundKind = kInstrumentKinds[type];
        panel.newSoundPlayed = true;
        panel.startInstrumentJob(type, id);
    }
}
