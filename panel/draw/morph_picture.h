// The Morph page's figures: how much the recording's tone moves, the verdict on
// what kind of sound it is, the pixels of its tone picture, the live take's
// columns and the line that tells which part of a long file is in use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Mean band change (dB) over 80 ms between loud frames (highest byte above 190),
// sampled every fourth frame; count 0 when no pair qualifies.
struct MorphMovement {
    float sum = 0.0f;
    int32_t count = 0;
    float mean() const { return count > 0 ? sum / static_cast<float>(count) : 0.0f; }
};
// `tone` holds `frames` frames of 24 bytes.
MorphMovement morphMovement(const uint8_t* tone, int32_t frames);

// The one-line verdict: no body (or no modes), a moving sustained tone, a steady
// sustained one, or a struck one.
const wchar_t* morphVerdict(bool noTone, bool sustained, const MorphMovement& movement);

// Morph Mode 0 Off, 1 Stab, 2 Loop for a normalized value (NaN and below 0 as 0).
int32_t morphModeIndex(float normalized);

// Columns of the tone picture: min(frames, 528); 0 for one frame or none.
int32_t tonePictureWidth(int32_t frames);
// The frame column j of a picture `width` wide shows: j (frames - 1) / (width - 1).
int32_t tonePictureFrame(int32_t column, int32_t frames, int32_t width);
// The colour of one tone byte on the ramp c29 (byte 70 or less) -> c30
// (byte 158) -> c31 (byte 230 or more), alpha 0xFF.
uint32_t tonePixel(uint8_t byte, uint32_t c29, uint32_t c30, uint32_t c31);
// The whole picture, 24 rows of `width` pixels, row 0 the highest band.
std::vector<uint32_t> tonePicture(const uint8_t* tone, int32_t frames, uint32_t c29, uint32_t c30, uint32_t c31,
                                  int32_t* width);

// The live take: the number of its 264 columns that have samples, and the
// height of column j in a view `height` units high (at least 2).
int32_t liveTakeColumns(size_t recorded);
float liveTakeColumnHeight(const int16_t* samples, size_t recorded, int32_t column, float height);

// Whether the loaded file is longer than the 12.5 s the morph analyses (so the
// Earlier and Later buttons show); false for a rate that is not above 0.
bool morphFileIsLong(size_t samples, double rate);
// "Using m:ss to m:ss of m:ss" for a long file; empty when the rate is not
// above 0 or the times cannot be told.
std::wstring morphUsingLine(size_t samples, double rate, float windowStart);
