// Stand-in sound-design jobs for tests and kz-panel: each gives back the sound it was
// handed with Sequencer Mode switched between Sequence and Arpeggiator and Shape Tone at
// its maximum, and finishes at once or only when the test lets it.
#pragma once

#include <cstdint>

class PanelImpl;

// Puts the stand-in bodies in place of the real ones. With atOnce every job finishes as
// soon as its thread runs; otherwise each waits for releaseTestJobs.
void useTestSoundJobs(bool atOnce);
// Starts the job threads as useTestSoundJobs does (after a test put in another starter).
void useTestJobThreads();
// The real job bodies again; releases every waiting stand-in first.
void useRealSoundJobs();
// Lets every stand-in job started so far finish (later ones wait again).
void releaseTestJobs();
// Stand-in jobs launched since useTestSoundJobs.
int32_t testJobsStarted();
// The seed the stand-in job that reached its operation last was given.
uint32_t lastTestJobSeed();
// Stand-in jobs whose operation has ended since useTestSoundJobs.
int32_t testJobsFinished();

// Waits in real time, without ticking the editor, until the editor's job has set its
// done flag (true at once when none runs); false after `seconds`.
bool awaitSoundJob(const PanelImpl& panel, double seconds);
