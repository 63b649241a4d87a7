// A loaded file or a microphone take made into the engine's morph source: the
// part of a long file that is analysed, and the amount the suggestions keep.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
struct MorphSource;
struct Synth;
}

// Longest part of a file analysed at once, and the longest file that is
// analysed whole and then forgotten (seconds).
constexpr double kMorphPartSeconds = 12.0;
constexpr double kMorphKeptFileSeconds = 12.5;
// Bytes of a morph file name (the source's name), terminator included.
constexpr int32_t kMorphNameLimit = 40;

// The part of at most 12 s from startSeconds (clamped to the end) analysed
// into out; false (out untouched) when it is silent, too short or too low a rate.
bool analyseMorphFilePart(const std::vector<float>& samples, double rate, float startSeconds, const std::string& name,
                          engine::MorphSource& out);

// Whether a file of this length stays in memory for moving through it.
bool keepsMorphFile(size_t samples, double rate);

// The Morph Amount the suggestions keep: the current one, or 70 % when it is
// below 20 % or the Morph is off.
float suggestedMorphAmount(const engine::Synth& synth);

// The morph page's messages.
extern const wchar_t kMorphFileNotOpened[];
extern const wchar_t kMorphFileNotRead[];
extern const wchar_t kMorphPartSilent[];
extern const wchar_t kMorphTakeSilent[];
