// Sound-design jobs started from the editor: one per open editor on a thread of its
// own, the finished sound applied on the GUI thread as one undo step between drags.
#pragma once

#include <cstdint>
#include <functional>
#include <thread>

#include "design/sound_job.h"

class PanelImpl;

// The four job bodies a launcher starts; tests and tools put others in their place.
struct SoundJobBodies {
    void (*newSound)(NewSoundJobArguments) = nullptr;
    void (*vary)(VaryJobArguments) = nullptr;
    void (*polish)(PolishJobArguments) = nullptr;
    void (*instrument)(InstrumentJobArguments) = nullptr;
};
// The bodies in use; null (or a null entry) means the real one.
void setSoundJobBodies(const SoundJobBodies* bodies);

// How a launcher starts its thread (std::thread by default); a test can refuse it by
// throwing as the system does. Null restores the default.
using SoundJobThreadStarter = std::thread (*)(std::function<void()> body);
void setSoundJobThreadStarter(SoundJobThreadStarter starter);

// The status line when the system refuses the job a thread.
extern const wchar_t kJobNotStarted[];

// Whether any drag holds the pointer (a job's result waits until it ends).
bool dragInProgress(const PanelImpl& panel);

// Buttons 14..16 (New sound, Vary, Polish) and 54..59 (instruments).
void runSoundJobButton(PanelImpl& panel, int32_t id);
