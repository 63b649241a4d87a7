// The body analysis: YIN and the mode level tracks against their direct sums,
// the early ends with the default model, the loudest note of a phrase, glide
// flattening and its limits, bell, bowed and wind notes, the mode choice, the
// mu-law segments and a silent residual.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>

#include "design/audio_decode.h"
#include "design/body_analysis.h"
#include "engine/morph/morph.h"
#include "tests/design/audio_fixtures.h"
#include "tests/design/test_signals.h"

namespace {

// YIN with the difference function summed directly (differences in 32-bit,
// squares in 64-bit), as the method is written.
double literalYin(const std::vector<float>& signal, size_t position, double rate, double& clarity) {
    clarity = 0.0;
    const size_t maxLag = static_cast<size_t>(rate / 55.0), w = static_cast<size_t>(0.035 * rate);
    if (position + maxLag + w >= signal.size()) return 0.0;
    const float* s = signal.data() + position;
    std::vector<double> dn(maxLag + 1, 1.0);
    double sum = 0.0;
    for (size_t t = 1; t <= maxLag; ++t) {
        double d = 0.0;
        for (size_t j = 0; j < w; ++j) {
            const float diff = s[j] - s[j + t];
            d += static_cast<double>(diff) * diff;
        }
        sum += d;
        dn[t] = sum > 0.0 ? d * t / sum : 1.0;
    }
    size_t minLag = static_cast<size_t>(rate / 1400.0);
    if (minLag < 3) minLag = 2;
    auto localMin = [&](size_t t) { return dn[t] <= dn[t - 1] && dn[t] <= dn[t + 1]; };
    size_t best = 0;
    for (size_t t = minLag; t < maxLag && !best; ++t)
        if (dn[t] < 0.16 && localMin(t)) best = t;
    if (!best) {
        double lowest = 1.0;
        for (size_t t = minLag; t < maxLag; ++t)
            if (localMin(t) && dn[t] < lowest) lowest = dn[t], best = t;
        if (!best) return 0.0;
    }
    clarity = std::max(0.0, 1.0 - dn[best]);
    const double h = dn[best - 1], l = dn[best], m = dn[best + 1], den = h - 2 * l + m;
    return rate / (best + (den > 1e-12 ? 0.5 * (h - m) / den : 0.0));
}

// The heterodyne level of each 10 ms frame, summed directly under the window.
std::vector<double> literalLevels(const std::vector<float>& sig, double f, long lw) {
    const size_t frames = (sig.size() - 1) / 441;
    double sumW = 0.0;
    std::vector<double> w(static_cast<size_t>(lw));
    for (long j = 0; j < lw; ++j) sumW += w[j] = 0.5 - 0.5 * std::cos(2.0 * M_PI * j / lw);
    const std::complex<double> step = std::polar(1.0, -2.0 * M_PI * f / 44100.0);
    std::vector<double> out(frames);
    for (size_t t = 0; t < frames; ++t) {
        std::complex<double> rot(1.0, 0.0), acc(0.0, 0.0);
        const long start = 441 * static_cast<long>(t) - lw / 4;
        for (long j = 0; j < lw; ++j, rot *= step) {
            const long i = start + j;
            if (i >= 0 && i < static_cast<long>(sig.size())) acc += static_cast<double>(sig[i]) * w[j] * rot;
        }
        out[t] = 20.0 * std::log10(2.0 * std::abs(acc) / sumW + 1e-9);
    }
    return out;
}

std::unique_ptr<engine::BodyModel> analysed(const std::vector<float>& s, double rate) {
    auto b = std::make_unique<engine::BodyModel>();
    analyseBody(*b, s.data(), s.size(), rate);
    return b;
}

void expectDefaults(const engine::BodyModel& b) {
    EXPECT_EQ(b.modeCount, 0);
    EXPECT_EQ(b.f0, 261.6f);
    EXPECT_EQ(b.sustainShare, 0.0f);
    EXPECT_EQ(b.grainPeakTime, 0.01f);
    EXPECT_EQ(b.grainDecay, 0.3f);
    for (uint8_t v : b.samples) ASSERT_EQ(v, 0);
}

}  // namespace

TEST(PitchYin, SinesFrom55To1400Hz) {
    // At 55 Hz the period (801.8 lags) lies just past the last lag examined (800).
    double clarity = 0;
    EXPECT_EQ(estimatePitchYin(fixtures::sine(55.0, 44100, 8000), 1000, 44100.0, clarity), 0.0);
    for (double hz : {55.5, 82.4, 110.0, 220.0, 261.6, 440.0, 880.0, 1046.5, 1400.0}) {
        const auto s = fixtures::sine(hz, 44100, 8000);
        const double f = estimatePitchYin(s, 1000, 44100.0, clarity);
        EXPECT_NEAR(f, hz, 0.005 * hz) << hz;
        EXPECT_GT(clarity, 0.95) << hz;
    }
}

TEST(PitchYin, NoFrameAtTheEndOfTheSignal) {
    const auto s = fixtures::sine(220, 44100, 4000);
    double clarity = 0.5;
    // maxLag 801 + window 1,543: a frame needs 2,345 samples after its position.
    EXPECT_EQ(estimatePitchYin(s, 4000 - 2344, 44100.0, clarity), 0.0);
    EXPECT_EQ(clarity, 0.0);
    EXPECT_GT(estimatePitchYin(s, 4000 - 2345, 44100.0, clarity), 0.0);
}

TEST(PitchYin, TheTransformGivesTheDirectSums) {
    double rate;
    std::vector<float> piano;
    const auto mp3 = fixtures::recording("piano/A2v10.mp3");
    ASSERT_TRUE(decodeAudioFile(mp3.data(), mp3.size(), piano, rate));
    const std::vector<std::vector<float>> cases = {signals::bowed(44100, 0.5, 196.0, 30.0), signals::noise(44100, 0.5),
                                                   signals::bell(44100, 0.5), piano,
                                                   fixtures::sine(1399.0, 44100, 22050, 0.001)};
    for (size_t c = 0; c < cases.size(); ++c)
        for (size_t pos : {0u, 3000u, 9000u}) {
            double fastClarity, slowClarity;
            const double fast = estimatePitchYin(cases[c], pos, 44100.0, fastClarity);
            const double slow = literalYin(cases[c], pos, 44100.0, slowClarity);
            EXPECT_NEAR(fast, slow, 1e-6 * std::max(1.0, slow)) << c << "@" << pos;
            EXPECT_NEAR(fastClarity, slowClarity, 1e-6) << c << "@" << pos;
        }
}

TEST(ModeLevels, BlockSumsGiveTheDirectSums) {
    const auto bell = signals::bell(44100, 1.5);
    for (double f : {110.0, 437.5, 2000.0, 15000.0})
        for (long lw : {2048L, 4410L, 11025L}) {
            const auto fast = modeLevelTrack(bell, f, lw);
            const auto slow = literalLevels(bell, f, lw);
            ASSERT_EQ(fast.size(), slow.size());
            for (size_t t = 0; t < fast.size(); ++t)
                ASSERT_NEAR(fast[t], slow[t], slow[t] > -120.0 ? 1e-6 : 1e-2) << f << " Hz, " << lw << ", frame " << t;
        }
}

TEST(BodyAnalysis, EarlyEndsKeepTheDefaultModel) {
    // 35 ms at 44.1 kHz: below 40 ms.
    expectDefaults(*analysed(fixtures::sine(440, 44100, 1543), 44100));
    // Below 8 kHz.
    expectDefaults(*analysed(fixtures::sine(440, 7999, 8000), 7999));
    // Silence, and a peak below 0.0001.
    expectDefaults(*analysed(std::vector<float>(44100, 0.0f), 44100));
    expectDefaults(*analysed(fixtures::sine(440, 44100, 44100, 0.00009), 44100));
    // Only non-finite samples: no peak.
    expectDefaults(*analysed(std::vector<float>(44100, NAN), 44100));
    // No samples.
    engine::BodyModel b;
    analyseBody(b, nullptr, 0, 44100);
    expectDefaults(b);
}

TEST(BodyAnalysis, APhraseKeepsItsLoudestNote) {
    // Three plucked notes; the second sounds longest and loudest.
    std::vector<float> phrase;
    auto append = [&](double hz, double seconds, double amp) {
        const auto n = signals::plucked(44100, seconds, hz, amp);
        phrase.insert(phrase.end(), n.begin(), n.end());
    };
    append(220.0, 0.5, 0.3);
    append(330.0, 1.2, 0.6);
    append(440.0, 0.5, 0.3);
    BodyPreparation prep;
    ASSERT_TRUE(prepareBody(phrase.data(), phrase.size(), 44100, prep));
    EXPECT_NEAR(prep.f0, 330.0, 3.0);
    // From the second onset to the third, give or take the block the onset moves by.
    EXPECT_NEAR(static_cast<double>(prep.signal.size()), 1.2 * 44100, 3 * 441.0);

    // One sustained note: the whole recording stays.
    const auto note = signals::bowed(44100, 3.0, 220.0, 0.0, 0.0, 0.3, 0.004);
    ASSERT_TRUE(prepareBody(note.data(), note.size(), 44100, prep));
    EXPECT_EQ(prep.signal.size(), note.size());
    EXPECT_TRUE(prep.voiced);

    // An infinite sample half a second before the note is its onset (as a loud sample
    // would be) and is stored as silence: the half second stays in the note.
    std::vector<float> early(22050, 0.0f);
    early[0] = INFINITY;
    early.insert(early.end(), note.begin(), note.end());
    ASSERT_TRUE(prepareBody(early.data(), early.size(), 44100, prep));
    EXPECT_EQ(prep.signal.size(), early.size());
    EXPECT_EQ(prep.signal[0], 0.0f);
}

// Whether the prepared note is the recording itself, trimmed and normalised.
bool isSliceOf(const std::vector<float>& note, const std::vector<float>& s) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    for (size_t off = 0; off + note.size() <= s.size(); ++off) {
        bool same = true;
        for (size_t i = 1000; i < 1100 && same; ++i) same = note[i] == s[off + i] / peak;
        if (same) return true;
    }
    return false;
}

TEST(BodyAnalysis, AGlideIsFlattenedWithinItsLimits) {
    struct Case {
        double f0, vibrato, glide;
        bool flattened;
    };
    // The spread is measured between the 10th and 90th percentile of the pitches:
    // 0.8 of the glide. A glide spread over 2,600 cents or more stays.
    const Case cases[] = {{220.0, 0.0, 700.0, true}, {220.0, 0.0, 1100.0, true}, {220.0, 3.0, 0.0, false}};
    BodyPreparation prep;
    for (const Case& c : cases) {
        const auto s = signals::bowed(44100, 2.0, c.f0, c.vibrato, c.glide, 0.3, 0.004);
        ASSERT_TRUE(prepareBody(s.data(), s.size(), 44100, prep)) << c.glide;
        EXPECT_TRUE(prep.voiced) << c.glide;
        EXPECT_EQ(!isSliceOf(prep.signal, s), c.flattened) << c.vibrato << "/" << c.glide;
        if (c.flattened) {
            // The whole note now sounds at the median pitch: its harmonics stand as sharp peaks.
            const double median = c.f0 * std::exp2(c.glide / 2400.0);
            EXPECT_NEAR(prep.f0, median, 0.02 * median) << c.glide;
            for (size_t at : {size_t{2000}, prep.signal.size() / 2, prep.signal.size() - 5000}) {
                double clarity;
                EXPECT_NEAR(estimatePitchYin(prep.signal, at, 44100, clarity), prep.f0, 0.015 * prep.f0) << c.glide << "@" << at;
            }
            int harmonics = 0;
            for (const AnalysisPeak& p : prep.peaks) {
                const double h = p.frequency / prep.f0;
                if (std::fabs(h - std::round(h)) < 0.02) ++harmonics;
            }
            EXPECT_GE(harmonics, 8) << c.glide;
        }
    }
    // A glide whose spread reaches 2,600 cents stays a glide: its smeared spectrum
    // has no sharp peak, and the analysis ends with the default model.
    const auto wide = signals::bowed(44100, 2.0, 110.0, 0.0, 3400.0, 0.3, 0.004);
    EXPECT_FALSE(prepareBody(wide.data(), wide.size(), 44100, prep));
    const auto flattenedWide = signals::bowed(44100, 2.0, 110.0, 0.0, 2400.0, 0.3, 0.004);
    EXPECT_TRUE(prepareBody(flattenedWide.data(), flattenedWide.size(), 44100, prep));
}

TEST(BodyAnalysis, AStruckBellDecaysWithItsOwnModes) {
    const auto s = signals::bell(44100, 4.0, 24);
    BodyPreparation prep;
    ASSERT_TRUE(prepareBody(s.data(), s.size(), 44100, prep));
    EXPECT_TRUE(prep.decaying);
    const auto b = analysed(s, 44100);
    EXPECT_GE(b->modeCount, 12);
    EXPECT_EQ(b->sustainShare, 0.0f);
    for (float e : b->envelopeDb) EXPECT_EQ(e, 0.0f);
    float lo = 99, hi = 0;
    for (int i = 0; i < b->modeCount; ++i) {
        EXPECT_GE(b->modeDecay[i], 0.03f);
        EXPECT_LE(b->modeDecay[i], 14.0f);
        lo = std::min(lo, b->modeDecay[i]);
        hi = std::max(hi, b->modeDecay[i]);
        if (i > 0) {
            EXPECT_GT(b->modeRatio[i], b->modeRatio[i - 1]);
        }
    }
    EXPECT_GT(hi, 1.5f * lo) << "each mode keeps its own decay";
    double sq = 0;
    for (int i = 0; i < b->modeCount; ++i) sq += b->modeAmp[i] * b->modeAmp[i];
    EXPECT_NEAR(sq, 1.0, 1e-4);
    EXPECT_GT(b->strikeLevel, 0.0f) << "the attack noise is in the strike";
}

TEST(BodyAnalysis, ABowedNoteBecomesAHarmonicSeries) {
    const auto s = signals::bowed(44100, 3.0, 196.0, 6.0);
    const auto b = analysed(s, 44100);
    EXPECT_GT(b->sustainShare, 0.5f);
    EXPECT_NEAR(b->f0, 196.0, 2.0);
    ASSERT_GE(b->modeCount, 16);
    EXPECT_LE(b->modeCount, 32);
    double sq = 0;
    for (int i = 0; i < b->modeCount; ++i) {
        const float h = b->modeRatio[i];
        EXPECT_EQ(h, std::round(h));
        EXPECT_LT(h * b->f0, 15000.0f);
        EXPECT_FLOAT_EQ(b->modeDecay[i], static_cast<float>(0.34 / std::sqrt(h)));
        sq += b->modeAmp[i] * b->modeAmp[i];
    }
    EXPECT_NEAR(sq, 1.0, 1e-4);
    for (int i = b->modeCount; i < 32; ++i) EXPECT_EQ(b->modeAmp[i], 0.0f);
    // The envelope follows the falling harmonic levels: 0 dB at its top, low bands above high ones.
    float top = -99;
    for (float e : b->envelopeDb) {
        top = std::max(top, e);
        EXPECT_GE(e, -60.0f);
    }
    EXPECT_EQ(top, 0.0f);
    EXPECT_GT(b->envelopeDb[6], b->envelopeDb[20]);
}

TEST(BodyAnalysis, SteadyWindPlaysAsHarmonicsOf130Hz) {
    const auto s = signals::wind(44100, 4.0);
    BodyPreparation prep;
    ASSERT_TRUE(prepareBody(s.data(), s.size(), 44100, prep));
    EXPECT_FALSE(prep.voiced);
    EXPECT_LE(prep.f0, 1000.0);
    const auto b = analysed(s, 44100);
    EXPECT_GT(b->sustainShare, 0.5f);
    EXPECT_EQ(b->f0, 130.8f);
    ASSERT_EQ(b->modeCount, 28);
    double sq = 0;
    for (int h = 1; h <= 28; ++h) {
        EXPECT_EQ(b->modeRatio[h - 1], static_cast<float>(h));
        EXPECT_FLOAT_EQ(b->modeDecay[h - 1], static_cast<float>(0.34 / std::sqrt(h)));
        sq += b->modeAmp[h - 1] * b->modeAmp[h - 1];
    }
    EXPECT_NEAR(sq, 1.0, 1e-4);
}

TEST(BodyAnalysis, UnpitchedNoiseTakesTheStrongestWeightedPeakBelow1kHz) {
    engine::MorphSource unused;
    const auto cymbalBytes = fixtures::recording("sound-icons/cymbaly-1.wav");
    std::vector<float> cymbal;
    double rate;
    ASSERT_TRUE(decodeAudioFile(cymbalBytes.data(), cymbalBytes.size(), cymbal, rate));
    BodyPreparation prep;
    ASSERT_TRUE(prepareBody(cymbal.data(), cymbal.size(), rate, prep));
    EXPECT_FALSE(prep.voiced);
    EXPECT_LE(prep.f0, 1000.0);
    EXPECT_GT(prep.f0, 0.0);
}

TEST(BodyModes, TwoPeaksFiveHzApartGiveOneMode) {
    BodyPreparation prep;
    prep.signal = fixtures::sine(1000.0, 44100, 44100);
    prep.f0 = 500.0;
    prep.binHz = 44100.0 / 16384;
    prep.maxS = 1.0;
    prep.decaying = true;
    prep.peaks = {{1000.0, 1.0, 0.0}, {1005.0, 0.95, 0.0}, {1500.0, 0.2, 0.0}};
    engine::BodyModel b;
    setBodyDefaults(b);
    finishBody(prep, b);
    ASSERT_EQ(b.modeCount, 2);
    EXPECT_FLOAT_EQ(b.modeRatio[0], 2.0f);
    EXPECT_FLOAT_EQ(b.modeRatio[1], 3.0f);
}

TEST(BodyModes, PeaksOutsideTheFundamentalsRangeAreNoModes) {
    BodyPreparation prep;
    prep.signal = fixtures::sine(100.0, 44100, 44100);
    prep.f0 = 100.0;
    prep.binHz = 44100.0 / 16384;
    prep.maxS = 1.0;
    prep.peaks = {{23.0, 1.0, 0.0}, {4100.0, 1.0, 0.0}};
    engine::BodyModel b;
    setBodyDefaults(b);
    finishBody(prep, b);
    EXPECT_EQ(b.modeCount, 0);
    expectDefaults(b);
}

TEST(BodyModes, ASilentResidualGivesTheFloorLevels) {
    BodyPreparation prep;
    prep.signal.assign(30000, 0.0f);
    prep.f0 = 200.0;
    prep.binHz = 44100.0 / 16384;
    prep.maxS = 1.0;
    prep.peaks = {{400.0, 1.0, 0.0}};
    engine::BodyModel b;
    setBodyDefaults(b);
    finishBody(prep, b);
    ASSERT_EQ(b.modeCount, 1);
    EXPECT_LE(b.strikeLevel, 1e-3f);  // the segment peak's floor over the modal level's floor
    EXPECT_EQ(b.grainLevel, 0.02f);
    EXPECT_EQ(b.grainPeakTime, 0.004f);
    EXPECT_EQ(b.grainDecay, 12.0f);
    for (uint8_t v : b.samples) ASSERT_EQ(v, 0);
}

TEST(MuLawSegment, EndCodesFadesAndLevels) {
    std::vector<float> residual(40000, 0.0f);
    for (size_t i = 0; i < residual.size(); ++i) residual[i] = (i / 200) % 2 ? 0.8f : -0.8f;
    std::vector<uint8_t> out(8192);
    const SegmentLevels plain = storeMuLawSegment(residual, 0, 8192, out.data(), false);
    EXPECT_NEAR(plain.peak, 0.8, 0.05);
    EXPECT_GT(plain.rms, 0.5);
    int full = 0, negativeFull = 0;
    for (uint8_t v : out) {
        full += v == 127;
        negativeFull += v == 255;  // -1 as a signed byte: sign bit and magnitude 127
    }
    EXPECT_GT(full, 0);
    EXPECT_GT(negativeFull, 0);
    const SegmentLevels faded = storeMuLawSegment(residual, 0, 6144, out.data(), true);
    EXPECT_EQ(faded.peak, plain.peak);
    EXPECT_EQ(out[0] & 0x7F, 0);  // the fade-in starts from 0
    EXPECT_LT(out[6143] & 0x7F, 40);
    // Beyond the buffer the residual counts as 0.
    std::vector<float> shortResidual(10, 0.0f);
    const SegmentLevels silent = storeMuLawSegment(shortResidual, 5, 64, out.data(), false);
    EXPECT_EQ(silent.peak, 1e-9);
    EXPECT_EQ(silent.rms, 0.0);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(out[i], 0);
}
