// A mono recording made into a morph source: its tone track of 10 ms frames of
// 24 band levels, and the calibrated body model of its note.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
struct MorphSource;
}

// Band b's centre in Hz: 90 x 122.2222^(b / 23), with the ratio as a 32-bit float.
double toneBandCentre(int band);

// The tone track alone: frame count (3..1,200) and frameCount x 24 bytes; false
// in the cases analyseRecording refuses.
bool analyseToneTrack(const float* samples, size_t n, double rate, int32_t& frameCount, std::vector<uint8_t>& tone);

// True when the recording was analysed and out filled (name, frames, tone,
// body); false, with out untouched, below 4 kHz, under 30 ms, for silence, for
// fewer than three frames of sound, or when the working memory is not there.
bool analyseRecording(const float* samples, size_t n, double rate, const char* name, engine::MorphSource& out);
