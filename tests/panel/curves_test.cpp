// The curve displays' arithmetic: every distortion picture type, the EQ
// section magnitude against the engine, the response clamp, the lit points,
// the analyser polygon and the compressor strip's bands.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "engine/fx/distortion.h"
#include "engine/fx/equalizer.h"
#include "panel/draw/curves.h"
#include "panel/param_values.h"

namespace {

// Compares the curve-drawing functions with fixed tables, with the engine's own results and with
// formulas worked out again in the test. The arithmetic needs no panel: the tests pass in plain
// numbers and a rectangle, and the functions return values or fill arrays the caller has sized.
// The EQ tests start from an EqSettings filled with parameter defaults, override a few entries,
// and read the resulting points against the shared kGraph rectangle. Smaller y means higher on
// screen, so a boost lowers y. Many cases pass NaN, infinity or out-of-range input, because
// whatever comes back is used as a drawing coordinate.
struct CurveCase {
    int type;
    float values[6];  // drive 0, 0.5, 1, each at s = 0.37 and s = -0.23
};

// Worked out by hand from the curve definitions (drive factor k = 1.2 x 2^(6 drive)).
const CurveCase kCurveCases[] = {
    {0, {0.416955f, -0.269199f, 0.998358f, -0.976124f, 1.000000f, -1.000000f}},
    {1, {0.444000f, -0.276000f, 1.000000f, -1.000000f, 1.000000f, -1.000000f}},
    {2, {0.556061f, -0.362047f, -0.734779f, 0.152625f, -0.879756f, -0.880687f}},
    {3, {0.242413f, -0.223930f, 0.462455f, -1.459914f, 0.462950f, -1.537050f}},
    {4, {0.527921f, -0.360429f, 0.980374f, -0.951453f, 0.999684f, -0.999183f}},
    {5, {0.358535f, -0.212101f, 0.971333f, -0.493959f, 1.000000f, -0.500000f}},
    {6, {0.458196f, -0.311227f, 0.749983f, -0.748720f, 0.750000f, -0.750000f}},
    {7, {1.000000f, -0.620000f, 1.000000f, -0.620000f, 1.000000f, -0.620000f}},
    {8, {0.423209f, 0.141329f, 1.013333f, 0.512465f, 1.015000f, 0.525000f}},
    {9, {0.284160f, -0.176640f, -0.673280f, -0.186880f, -0.586240f, 0.104960f}},
    {10, {0.364602f, -0.232019f, 0.378929f, -0.189465f, 0.000000f, 0.000000f}},
    {11, {0.464571f, -0.316835f, 0.411570f, -0.256632f, 0.336376f, -0.336376f}},
    {12, {0.367538f, -0.230534f, 1.145686f, -0.750113f, 1.150000f, -0.992266f}},
    {13, {0.303550f, -0.205011f, 0.984366f, -0.824153f, 0.626268f, -0.605837f}},
    {14, {0.362032f, -0.223833f, 2.627597f, -1.433029f, 3.976200f, -2.227792f}},
    {15, {0.864103f, -0.081723f, 1.538530f, -0.206035f, 0.960000f, -0.144000f}},
    {16, {0.407037f, -0.284923f, 1.438723f, -0.873254f, 2.352486f, -1.145830f}},
    {17, {0.365445f, -0.230650f, 0.845257f, -0.695766f, 0.646135f, -0.631672f}},
};

float plainOf(int32_t p, float normalized) { return paramToPlain(p, normalized); }

// Plain values of every parameter at its default, with some EQ settings changed.
struct EqSettings {
    // Indexed by parameter number. The EQ uses 158 to 169: 158 and 169 are the cut frequencies,
    // 159/160 and 167/168 the shelves' frequency and gain, 161 to 163 and 164 to 166 the two
    // bells.
    float plain[185];
    EqSettings() {
        for (int32_t p = 0; p < 185; ++p) plain[p] = plainOf(p, paramDefaultNormalized(p));
    }
};

const DesignRect kGraph{262, 400, 302, 144};

}  // namespace

TEST(DistortionPicture, EveryTypeAtThreeDrives) {
    // The order of drives and inputs is the layout of CurveCase::values, read at d * 2 + s: drive
    // 0.5 with input -0.23 is values[3].
    const float drives[3] = {0.0f, 0.5f, 1.0f};
    const float inputs[2] = {0.37f, -0.23f};
    for (const CurveCase& c : kCurveCases)
        for (int d = 0; d < 3; ++d)
            for (int s = 0; s < 2; ++s)
                EXPECT_NEAR(distortionDisplayCurve(c.type, drives[d], inputs[s]), c.values[d * 2 + s], 2e-4)
                    << "type " << c.type << " drive " << drives[d] << " s " << inputs[s];
}

TEST(DistortionPicture, UnknownTypesAreTheEnginesCurve) {
    // Just below, just above and far above the table's types 0 to 17. Drive 0.3 gives the factor
    // 1.2 x 2^1.8, about 4.18, so the input 0.25 reaches the engine as about 1.04.
    for (int type : {-1, 18, 99})
        for (float s : {-0.6f, -0.1f, 0.25f, 0.6f})
            EXPECT_FLOAT_EQ(distortionDisplayCurve(type, 0.3f, s), engine::shaperCurve(type, 1.2f * std::exp2(1.8f) * s));
}

TEST(DistortionPicture, TypeFromTheNormalizedValue) {
    // The value is scaled by 17 and rounded: 0.5 gives 8.5, which goes up to 9. Values outside 0
    // to 1, infinities included, end at the nearest type, and NaN falls back to 0.
    const struct {
        float normalized;
        int32_t type;
    } cases[] = {{0.5f, 9}, {0.0f, 0}, {1.0f, 17}, {-0.2f, 0}, {3.0f, 17}, {NAN, 0}, {INFINITY, 17}, {-INFINITY, 0},
                 {1.0f / 17.0f, 1}};
    for (const auto& c : cases) EXPECT_EQ(distortionDisplayType(c.normalized), c.type) << c.normalized;
}

TEST(DistortionPicture, HardIsFlatAtTheTopAndPointsStayFinite) {
    // 61 points make 60 equal steps over the width, so point 30 is the middle of the picture,
    // where the input and therefore the Hard curve are zero.
    DesignPoint points[61];
    const DesignRect r{100, 200, 62, 56};
    distortionPicturePoints(1, 1.0f, r, points);
    EXPECT_FLOAT_EQ(points[0].x, 100.0f);
    EXPECT_FLOAT_EQ(points[60].x, 162.0f);
    // Hard clips at 1: the top is flat at 0.5 - 0.42 of the height.
    for (int j = 40; j <= 60; ++j) EXPECT_FLOAT_EQ(points[j].y, 200.0f + 56.0f * 0.08f) << j;
    EXPECT_FLOAT_EQ(points[30].y, 228.0f);
    // Exciter at full drive runs off both ends: clamped to the picture.
    distortionPicturePoints(14, 1.0f, r, points);
    // A curve value v is drawn at 0.5 - 0.42 v of the height, with v held within 1.15 either way.
    // The top is then 0.017 of the height and the bottom 0.983, so both stay inside the picture.
    EXPECT_FLOAT_EQ(points[60].y, 200.0f + 56.0f * (0.5f - 0.42f * 1.15f));
    EXPECT_FLOAT_EQ(points[0].y, 200.0f + 56.0f * 0.983f);
    distortionPicturePoints(0, NAN, r, points);
    for (const DesignPoint& p : points) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(EqCurve, BandMagnitudeMatchesTheEngineAndADirectEvaluation) {
    EqSettings s;
    s.plain[158] = 80.0f;                        // low cut on
    s.plain[159] = 150.0f, s.plain[160] = -6.0f;  // low shelf
    s.plain[161] = 1000.0f, s.plain[162] = 9.0f, s.plain[163] = 2.0f;
    s.plain[164] = 4000.0f, s.plain[165] = -12.0f, s.plain[166] = 0.7f;
    s.plain[167] = 8000.0f, s.plain[168] = 4.0f;
    s.plain[169] = 12000.0f;  // high cut on
    for (float rate : {44100.0f, 48000.0f, 96000.0f}) {
        engine::EqSection sections[engine::kEqMaxSections];
        int32_t kinds[engine::kEqMaxSections];
        const int32_t n = engine::buildEqSections(s.plain, rate, sections, kinds);
        // Six bands are active but eight sections come back, so a band can take more than one
        // section. The count is asserted first because the loop below reads that many entries.
        ASSERT_EQ(n, 8);
        for (int32_t k = 0; k < n; ++k)
            for (float f : {25.0f, 90.0f, 440.0f, 1000.0f, 3900.0f, 11000.0f, 19000.0f}) {
                const engine::EqSection& q = sections[k];
                // Half the digital angular frequency. The highest test frequency, 19000 Hz, is
                // below half of the lowest rate, 22050 Hz, so the tangent below stays finite and
                // positive.
                const double w = M_PI * f / rate;
                // The frequency relative to the section's own, on the imaginary axis. Where tan(w)
                // equals g this is exactly j, and the denominator below shrinks to k times j.
                const std::complex<double> sj(0.0, std::tan(w) / q.g);
                const std::complex<double> h = double(q.m0) + (double(q.m1) * sj + double(q.m2)) / (sj * sj + double(q.k) * sj + 1.0);
                const float direct = static_cast<float>(std::abs(h));
                // The tolerance is absolute up to a magnitude of 1 and relative above it, so a
                // boost of 4 may differ by 4e-4 while a deep cut is still held to 1e-4.
                EXPECT_NEAR(bandMagnitude(q, f, rate), direct, 1e-4f * std::max(1.0f, direct));
                // A count of 1 makes the engine evaluate this section alone instead of the whole
                // chain.
                EXPECT_NEAR(bandMagnitude(q, f, rate), engine::eqMagnitude(&q, 1, f, rate), 1e-3 * std::max(1.0f, direct))
                    << "section " << k << " at " << f;
            }
    }
}

TEST(EqCurve, AtAndAboveHalfTheRateEvaluatedJustBelowIt) {
    const engine::EqSection lowPass{0, 0, 0, 0.0f, 0.0f, 1.0f, 0.4f, 0.76f};
    const float rate = 48000.0f;
    // This is 23995.2 Hz. At 24000 Hz the tangent has its pole, and past it the response would
    // mirror: 30000 Hz would read like 18000 Hz, since tan(112.5 degrees) and tan(67.5 degrees)
    // differ only in sign.
    const float atLimit = bandMagnitude(lowPass, 0.4999f * rate, rate);
    EXPECT_TRUE(std::isfinite(atLimit));
    EXPECT_FLOAT_EQ(bandMagnitude(lowPass, 24000.0f, rate), atLimit);
    EXPECT_FLOAT_EQ(bandMagnitude(lowPass, 30000.0f, rate), atLimit);
    EXPECT_LT(atLimit, 0.001f);
}

TEST(EqCurve, FlatSettingsGiveTheCentreLine) {
    EqSettings s;
    DesignPoint points[151];
    eqResponsePoints(s.plain, 48000.0f, kGraph, points);
    EXPECT_FLOAT_EQ(points[0].x, 262.0f);
    EXPECT_FLOAT_EQ(points[150].x, 564.0f);
    // 0 dB sits at 400 + 144 / 2.
    for (const DesignPoint& p : points) EXPECT_NEAR(p.y, 472.0f, 1e-3f);
}

TEST(EqCurve, ABellRisesAtItsFrequencyOnly) {
    EqSettings s;
    s.plain[161] = 1000.0f, s.plain[162] = 12.0f, s.plain[163] = 1.0f;
    DesignPoint points[151];
    eqResponsePoints(s.plain, 48000.0f, kGraph, points);
    // Turns a frequency into the nearest of the 150 steps on the 20 Hz to 20 kHz axis. 1000 / 20 =
    // 50 gives 84.95, so point 85; 50 / 20 = 2.5 gives 19.9, so point 20.
    const int at1k = static_cast<int>(std::lround(150 * std::log(50.0) / std::log(1000.0)));
    const int at50 = static_cast<int>(std::lround(150 * std::log(2.5) / std::log(1000.0)));
    // Half the graph's height, 72, less a margin of 10. This distance stands for 18 dB, so 12 dB
    // rises 41.3 units to about 430.7.
    const float span = 62.0f;
    EXPECT_NEAR(points[at1k].y, 472.0f - 12.0f / 18.0f * span, 1.0f);
    EXPECT_NEAR(points[at50].y, 472.0f, 0.5f);
}

TEST(EqCurve, ResponseIsClampedAndNeverBelowTheBottomEdge) {
    EqSettings s;
    // Two bells and the high shelf boosting together: far above +21.6 dB at 6 kHz.
    s.plain[161] = 6000.0f, s.plain[162] = 18.0f, s.plain[163] = 0.5f;
    s.plain[164] = 6000.0f, s.plain[165] = 18.0f, s.plain[166] = 0.5f;
    DesignPoint points[151];
    eqResponsePoints(s.plain, 48000.0f, kGraph, points);
    // Starts beyond any drawn y, so the first point replaces it. The smallest y is the highest
    // point of the curve.
    float top = 1e9f;
    for (const DesignPoint& p : points) top = std::min(top, p.y);
    // The limit is 1.2 x 18 = 21.6 dB, or 74.4 units. That gives 397.6, which is 2.4 units above
    // the graph's top edge: a boost may overshoot, while a cut may not.
    EXPECT_FLOAT_EQ(top, 472.0f - 1.2f * 62.0f);
    // Deep cuts: -1.2 span would be below the graph; the curve stops at bottom - 1.
    s.plain[162] = -18.0f, s.plain[165] = -18.0f;
    eqResponsePoints(s.plain, 48000.0f, kGraph, points);
    float bottom = -1e9f;
    for (const DesignPoint& p : points) bottom = std::max(bottom, p.y);
    EXPECT_FLOAT_EQ(bottom, 400.0f + 144.0f - 1.0f);
}

TEST(EqCurve, NonFiniteMagnitudesAreDrawnAtTheClamp) {
    EqSettings s;
    s.plain[161] = NAN, s.plain[162] = 12.0f;  // a bell whose cutoff cannot be evaluated
    DesignPoint points[151];
    // With the valid rate only the bell's frequency is bad; the other two passes add a rate that
    // cannot be divided by or compared.
    for (float rate : {48000.0f, 0.0f, NAN}) {
        eqResponsePoints(s.plain, rate, kGraph, points);
        for (const DesignPoint& p : points) {
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << rate;
            EXPECT_GE(p.y, 472.0f - 1.2f * 62.0f);
            EXPECT_LE(p.y, 543.0f);
        }
    }
}

TEST(EqCurve, CutPointsLightOnlyAwayFromTheirEndStops) {
    EqSettings s;
    // Both cut limits are strict: 10.5 and 19900 themselves stay dark. A gain lights its point by
    // distance from 0 dB whatever the sign, and NaN counts as unlit.
    const struct {
        int32_t point, param;
        float value;
        bool lit;
    } cases[] = {
        {0, 158, 10.5f, false}, {0, 158, 10.6f, true},   {5, 169, 19900.0f, false}, {5, 169, 20000.0f, false},
        {5, 169, 19899.0f, true}, {2, 162, 0.02f, false}, {2, 162, -0.03f, true},    {4, 168, 3.0f, true},
        {1, 160, NAN, false},
    };
    for (const auto& c : cases) {
        // Fresh defaults for each row, so a value set by one row cannot light a point in the next.
        EqSettings t;
        t.plain[c.param] = c.value;
        EXPECT_EQ(eqPointLit(c.point, t.plain, true), c.lit) << c.point << " at " << c.value;
        EXPECT_FALSE(eqPointLit(c.point, t.plain, false)) << "EQ off lights nothing";
    }
}

TEST(EqCurve, SpectrumPolygonStaysInTheGraph) {
    float bands[75];
    for (int i = 0; i < 75; ++i) bands[i] = static_cast<float>(i) / 74.0f;
    // One band of each bad kind: NaN and negative values are drawn at the bottom, values above 1
    // at full height.
    bands[3] = NAN, bands[4] = 7.0f, bands[5] = -2.0f;
    // 75 bands plus a bottom corner at each end, so band i is point i + 1. Its x is the middle of
    // its share of the width, hence the half step in the check of point 1.
    DesignPoint poly[77];
    spectrumPolygon(bands, kGraph, poly);
    EXPECT_FLOAT_EQ(poly[0].x, 262.0f);
    EXPECT_FLOAT_EQ(poly[0].y, 544.0f);
    EXPECT_FLOAT_EQ(poly[76].x, 564.0f);
    EXPECT_FLOAT_EQ(poly[1].x, 262.0f + 0.5f * 302.0f / 75.0f);
    // A full band rises 140 of the 144 units, leaving 4 free at the top.
    EXPECT_FLOAT_EQ(poly[75].y, 544.0f - 140.0f);
    EXPECT_FLOAT_EQ(poly[4].y, 544.0f);
    EXPECT_FLOAT_EQ(poly[5].y, 404.0f);
    EXPECT_FLOAT_EQ(poly[6].y, 544.0f);
}

// A spectrum update repaints the box where the polygon's edge moved: nothing
// when no band moved, the whole graph when the polygon appears or goes, else
// the moved points with their neighbours, between the old and the new edge.
TEST(EqCurve, SpectrumChangeBoxHoldsWhatMoved) {
    float before[75], after[75];
    for (int i = 0; i < 75; ++i) before[i] = after[i] = 0.25f;
    EXPECT_EQ(spectrumChangeBox(before, false, after, false, kGraph).width, 0.0f);
    EXPECT_EQ(spectrumChangeBox(before, true, after, true, kGraph).width, 0.0f);
    // The bands are identical here, so only the change of flag asks for the whole graph. True
    // means that no polygon was drawn on that side.
    const DesignRect appears = spectrumChangeBox(before, true, after, false, kGraph);
    EXPECT_FLOAT_EQ(appears.width, kGraph.width);
    EXPECT_FLOAT_EQ(appears.height, kGraph.height);
    EXPECT_FLOAT_EQ(spectrumChangeBox(before, false, after, true, kGraph).height, kGraph.height);

    after[40] = 0.5f;
    DesignPoint was[77], now[77];
    spectrumPolygon(before, kGraph, was);
    spectrumPolygon(after, kGraph, now);
    // Band 40 is point 41, and its two edges run to points 40 and 42. Its y goes from 509 to 474,
    // so with 2 units of margin the box spans 472 to 511.
    const DesignRect box = spectrumChangeBox(before, false, after, false, kGraph);
    EXPECT_FLOAT_EQ(box.x, now[40].x - 2.0f);
    EXPECT_FLOAT_EQ(box.x + box.width, now[42].x + 2.0f);
    EXPECT_FLOAT_EQ(box.y, now[41].y - 2.0f);
    EXPECT_FLOAT_EQ(box.y + box.height, was[41].y + 2.0f);
    // Every pixel whose fill differs lies inside: the polygon below the lower
    // edge and above the upper one is the same.
    EXPECT_LT(box.height, kGraph.height / 2.0f);

    // At the ends the box stays inside the graph (the last point's edge runs to the corner).
    after[40] = 0.25f;
    after[74] = 1.0f;
    const DesignRect end = spectrumChangeBox(before, false, after, false, kGraph);
    EXPECT_FLOAT_EQ(end.x + end.width, kGraph.x + kGraph.width);
    EXPECT_GE(end.y, kGraph.y);
    // Put back so that only band 0 differs below; otherwise the box would still have to reach the
    // right edge.
    after[74] = 0.25f;
    after[0] = NAN;  // drawn at 0: moves the first point down
    const DesignRect first = spectrumChangeBox(before, false, after, false, kGraph);
    EXPECT_FLOAT_EQ(first.x, kGraph.x);
    EXPECT_FLOAT_EQ(first.y + first.height, kGraph.y + kGraph.height);
}

TEST(BandStrip, NarrowMiddleBandIsSkipped) {
    StripBand bands[3];
    // Each band is inset by 5 units at both borders: 300 - 100 - 10 = 190. Under 8 units it is not
    // shown.
    bandStripBands(100, 300, 317, 458, bands);
    EXPECT_TRUE(bands[0].shown);
    EXPECT_FLOAT_EQ(bands[0].left, 105.0f);
    EXPECT_FLOAT_EQ(bands[0].width, 190.0f);
    EXPECT_FALSE(bands[1].shown);  // 17 - 10 = 7 units
    EXPECT_TRUE(bands[2].shown);
    bandStripBands(100, 300, 318, 458, bands);
    EXPECT_TRUE(bands[1].shown);  // exactly 8
    EXPECT_FLOAT_EQ(bands[1].width, 8.0f);
    // The bad border belongs to the first two bands, so neither has a usable width.
    bandStripBands(100, NAN, 318, 458, bands);
    EXPECT_FALSE(bands[0].shown);
    EXPECT_FALSE(bands[1].shown);
}

TEST(BandStrip, ValueBoxStaysInsideTheStrip) {
    // The box is 58 wide and centred on x: 200 - 29 = 171. The strip ends at 100 + 358 = 458, so
    // the left edge can go no further than 400.
    const struct {
        float x, left;
    } cases[] = {{110, 100}, {100, 100}, {200, 171}, {455, 400}, {500, 400}, {NAN, 100}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(borderValueBoxLeft(c.x, 100, 358), c.left) << c.x;
}

TEST(BandStrip, MeterShares) {
    EXPECT_FLOAT_EQ(compLevelShare(-90.0f), 0.0f);
    EXPECT_FLOAT_EQ(compLevelShare(-60.0f), 0.0f);
    // The level scale runs from -60 to 6 dB, so -27 is 33 of 66.
    EXPECT_FLOAT_EQ(compLevelShare(-27.0f), 0.5f);
    EXPECT_FLOAT_EQ(compLevelShare(12.0f), 1.0f);
    EXPECT_FLOAT_EQ(compLevelShare(NAN), 0.0f);
    // Gain reduction fills the meter at 24 dB: 6 / 24 = 0.25.
    EXPECT_FLOAT_EQ(compGainShare(-6.0f), 0.25f);
    EXPECT_FLOAT_EQ(compGainShare(-30.0f), 1.0f);
    EXPECT_FLOAT_EQ(compGainShare(NAN), 0.0f);
}

TEST(FrequencyAxis, LogarithmicFromTwentyHertzToTwentyKilohertz) {
    EXPECT_FLOAT_EQ(frequencyAxisX(10, 300, 20.0f), 10.0f);
    EXPECT_NEAR(frequencyAxisX(10, 300, 20000.0f), 310.0f, 1e-3f);
    // The geometric mean of 20 and 20000 Hz, so half the width: 10 + 150.
    EXPECT_NEAR(frequencyAxisX(10, 300, 632.4555f), 160.0f, 1e-3f);
    // Zero and NaN have no usable logarithm, so they land where 1 Hz does.
    EXPECT_FLOAT_EQ(frequencyAxisX(10, 300, 0.0f), frequencyAxisX(10, 300, 1.0f));
    EXPECT_FLOAT_EQ(frequencyAxisX(10, 300, NAN), frequencyAxisX(10, 300, 1.0f));
}
