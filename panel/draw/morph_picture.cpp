// The Morph page's figures, apart from the drawing: the movement measure and
// verdict, the tone picture's ramp, the live take's columns and the Using line.
#include "panel/draw/morph_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Works out what the Morph page shows, with no canvas and no stored state. Tones arrive as frames
// of 24 bytes, one per band. morphMovement condenses them into a sum and count for morphVerdict,
// while tonePicture picks a frame for each column and colours its bytes with tonePixel. For the
// live take, liveTakeColumns must be asked first, as liveTakeColumnHeight relies on its column
// having begun. The file functions work in seconds from a sample count and rate.
constexpr int32_t kBands = 24;
constexpr int32_t kMaxColumns = 528;
constexpr int32_t kTakeColumns = 264;
// Twelve seconds at 44100 samples a second.
constexpr size_t kTakeLength = 529200;

}  // namespace

MorphMovement morphMovement(const uint8_t* tone, int32_t frames) {
    MorphMovement m;
    // Each comparison reaches 8 frames ahead, so fewer than 9 frames give no measurement.
    if (tone == nullptr || frames < 9) return m;
    // With 13 frames, frame 0 is compared with 8 and frame 4 with 12.
    for (int32_t t = 0; t + 8 < frames; t += 4) {
        const uint8_t* a = tone + static_cast<size_t>(t) * kBands;
        const uint8_t* b = tone + static_cast<size_t>(t + 8) * kBands;
        const int32_t g = *std::max_element(a, a + kBands);
        int32_t change = 0;
        for (int32_t k = 0; k < kBands; ++k) change += std::abs(static_cast<int32_t>(b[k]) - static_cast<int32_t>(a[k]));
        const float d = static_cast<float>(change) / kBands * 0.25f;
        // Only frames whose strongest band is above 190 count, so quiet stretches do not affect
        // the average.
        if (g > 190) {
            m.sum += d;
            ++m.count;
        }
    }
    return m;
}

const wchar_t* morphVerdict(bool noTone, bool sustained, const MorphMovement& movement) {
    if (noTone) return L"No clear tone in it: colours the synth";
    // The count is tested before the mean, so an empty measurement falls through to the next
    // verdict.
    if (sustained && movement.count > 0 && movement.mean() > 3.2f) return L"Speech or a growl: its tone keeps moving";
    if (sustained) return L"Blown or bowed: sounds while you hold the key";
    return L"Struck or plucked: rings and dies away";
}

int32_t morphModeIndex(float normalized) {
    if (!(normalized >= 0.0f)) return 0;
    // The range splits at 0.25 and 0.75, and both of those values round up.
    return static_cast<int32_t>(std::lround(2.0f * std::min(normalized, 1.0f)));
}

int32_t tonePictureWidth(int32_t frames) { return frames > 1 ? std::min(frames, kMaxColumns) : 0; }

int32_t tonePictureFrame(int32_t column, int32_t frames, int32_t width) {
    // Avoids dividing by zero for a single column.
    if (width <= 1) return 0;
    // The first and last columns hit the first and last frames exactly; with 1055 frames in 528
    // columns, column 1 shows frame 2. The product is 64-bit so long recordings cannot overflow
    // it.
    return static_cast<int32_t>(static_cast<int64_t>(column) * (frames - 1) / (width - 1));
}

uint32_t tonePixel(uint8_t byte, uint32_t c29, uint32_t c30, uint32_t c31) {
    // Bytes up to 70 give the first colour and from 230 the last; 158 is 0.55, exactly the middle
    // colour.
    const float a = std::clamp((static_cast<float>(byte) - 70.0f) / 160.0f, 0.0f, 1.0f);
    uint32_t out = 0xFF000000u;
    for (int32_t shift = 0; shift <= 16; shift += 8) {
        const float lo = static_cast<float>((c29 >> shift) & 0xFF);
        const float mid = static_cast<float>((c30 >> shift) & 0xFF);
        const float hi = static_cast<float>((c31 >> shift) & 0xFF);
        const float v = a < 0.55f ? lo + (mid - lo) * a / 0.55f : mid + (hi - mid) * (a - 0.55f) / 0.45f;
        out |= static_cast<uint32_t>(std::clamp(static_cast<int32_t>(v), 0, 255)) << shift;
    }
    return out;
}

std::vector<uint32_t> tonePicture(const uint8_t* tone, int32_t frames, uint32_t c29, uint32_t c30, uint32_t c31,
                                  int32_t* width) {
    const int32_t c = tone ? tonePictureWidth(frames) : 0;
    if (width) *width = c;
    std::vector<uint32_t> pixels(static_cast<size_t>(c) * kBands);
    for (int32_t j = 0; j < c; ++j) {
        const uint8_t* frame = tone + static_cast<size_t>(tonePictureFrame(j, frames, c)) * kBands;
        // Rows are filled from the bottom up, so band 0 ends on the lowest row.
        for (int32_t b = 0; b < kBands; ++b)
            pixels[static_cast<size_t>(23 - b) * c + j] = tonePixel(frame[b], c29, c30, c31);
    }
    return pixels;
}

// Counts the columns whose first sample is already recorded. Columns start about 2004.5 samples
// apart, so 2004 samples give one column and 2005 give two.
int32_t liveTakeColumns(size_t recorded) {
    int32_t j = 0;
    while (j < kTakeColumns && static_cast<size_t>(j) * kTakeLength / kTakeColumns < recorded) ++j;
    return j;
}

float liveTakeColumnHeight(const int16_t* samples, size_t recorded, int32_t column, float height) {
    const size_t k0 = static_cast<size_t>(column) * kTakeLength / kTakeColumns;
    const size_t k1 = std::min(k0 + 2004, recorded);
    int32_t v = 0;
    // Looks at every eighth sample to keep repaints cheap. Widening before abs lets -32768 become
    // 32768.
    for (size_t k = k0; k < k1; k += 8) v = std::max(v, std::abs(static_cast<int32_t>(samples[k])));
    // Silence still shows as a bar 2 units high.
    return std::max(static_cast<float>(v) * height / 32768.0f, 2.0f);
}

bool morphFileIsLong(size_t samples, double rate) {
    // Half a second of slack over the 12 used: at 44100 a file is long from 551251 samples.
    return rate > 0.0 && std::isfinite(rate) && static_cast<double>(samples) > 12.5 * rate;
}

std::wstring morphUsingLine(size_t samples, double rate, float windowStart) {
    if (!(rate > 0.0) || !std::isfinite(rate)) return {};
    const double totalSeconds = static_cast<double>(samples) / rate;
    // Keeps the casts below in range and also turns away NaN.
    if (!(totalSeconds < 1e9)) return {};
    const double startSeconds = windowStart > 0.0f ? std::min(static_cast<double>(windowStart), totalSeconds) : 0.0;
    const int64_t total = static_cast<int64_t>(totalSeconds);
    const int64_t s = static_cast<int64_t>(startSeconds);
    // The end stops at the file's end: starting at 95 s of a 100 s file reads "Using 1:35 to 1:40
    // of 1:40".
    const int64_t e = std::min(s + 12, total);
    char text[96];
    std::snprintf(text, sizeof text, "Using %lld:%02lld to %lld:%02lld of %lld:%02lld", static_cast<long long>(s / 60),
                  static_cast<long long>(s % 60), static_cast<long long>(e / 60), static_cast<long long>(e % 60),
                  static_cast<long long>(total / 60), static_cast<long long>(total % 60));
    return std::wstring(text, text + std::char_traits<char>::length(text));
}
