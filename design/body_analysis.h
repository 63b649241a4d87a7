// Analysis of one note of a recording into the engine's body model: the first
// half prepares the note, tracks its pitch and finds the spectral peaks; the
// second chooses the modes, measures their decays and cuts out the residues.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
struct BodyModel;
}

// All later block lengths are in samples at this rate.
constexpr double kAnalysisRate = 44100.0;

// A spectral peak: frequency (Hz), amplitude (spectrum units), weight (set by
// the mode choice).
struct AnalysisPeak {
    double frequency = 0.0;
    double amplitude = 0.0;
    double weight = 0.0;
};

// What the first half of the analysis hands to the second.
struct BodyPreparation {
    std::vector<float> signal;  // the prepared note at 44.1 kHz (length M3)
    bool voiced = false;
    double f0 = 261.6;
    bool decaying = false;
    std::vector<double> spectrum;  // peak-hold amplitudes, N/2 bins
    double maxS = 0.0;
    double binHz = 0.0;
    std::vector<AnalysisPeak> peaks;  // ascending frequency
};

// The default model (no modes) that every early end of the analysis keeps.
void setBodyDefaults(engine::BodyModel& out);

// First half: trims, normalises and resamples the recording, picks the
// loudest note of a phrase, tracks and flattens its pitch, tests the decay and
// finds the peaks and the fundamental. False when the analysis ends with the
// defaults (below 8 kHz, under 40 ms, silence, too short, no peak).
bool prepareBody(const float* samples, size_t n, double rate, BodyPreparation& prep);

// Second half: modes, decays, sustain share, harmonic rebuild, envelope and
// the strike and grain residues, written into out (which holds the defaults).
void finishBody(const BodyPreparation& prep, engine::BodyModel& out);

// The whole analysis: out always ends as a valid model, possibly without modes.
// The calibration gains are left at {1, 1} for the caller.
void analyseBody(engine::BodyModel& out, const float* samples, size_t n, double rate);

// YIN pitch (cumulative-mean-normalised difference) of the frame at position:
// Hz, or 0 when none; clarity 0..1. Computed through a transform that gives the
// same difference function as the direct sums.
double estimatePitchYin(const std::vector<float>& signal, size_t position, double rate, double& clarity);

// Level in dB of the mode at f Hz in each 10 ms frame of the prepared note,
// measured under a Hann window of lw samples (the frame's start lw / 4 before
// its hop).
std::vector<double> modeLevelTrack(const std::vector<float>& signal, double f, long lw);

struct SegmentLevels {
    double peak = 0.0;
    double rms = 0.0;
};

// Decimates 2 x len residual samples from start to 22,050 Hz, normalises them
// to their peak and writes len mu-law bytes (with a 24-sample fade-in and a
// fade-out over the last 35 % when fade is set).
SegmentLevels storeMuLawSegment(const std::vector<float>& residual, size_t start, size_t len, uint8_t* destination,
                                bool fade);
