// Hostile sample arrays for the whole analysis: non-finite values, DC, a
// full-scale square, impulses, lengths at each threshold and rates across the
// range. Each is refused or gives a body the state reader accepts and keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "design/recording_analysis.h"
#include "engine/synth.h"
#include "tests/design/analysis_checks.h"
#include "tests/design/audio_fixtures.h"
#include "tests/design/test_signals.h"

namespace {

// Builds a table of named sample arrays with their rates and runs each through analyseRecording. A
// refusal counts as a pass; an accepted case must give a body within the bounds of
// expectReadableBody and come back unchanged through expectStateKeeps. A second test holds the
// samples fixed and varies only the rate, so the rate alone decides the result.
struct Hostile {
    std::string what;
    std::vector<float> samples;
    double rate;
};

std::vector<Hostile> hostileCases() {
    std::vector<Hostile> c;
    const double r = 44100;
    auto pluck = signals::plucked(r, 1.0, 220.0);
    c.push_back({"all NaN", std::vector<float>(44100, NAN), r});
    {
        auto s = pluck;
        for (size_t i = 0; i < s.size(); i += 7) s[i] = NAN;
        // Odd indices get plus infinity and even ones minus: 3 is positive, 104 negative. Where
        // the two strides meet, as at 609, the infinity replaces the NaN.
        for (size_t i = 3; i < s.size(); i += 101) s[i] = (i & 1) ? INFINITY : -INFINITY;
        c.push_back({"NaN and infinities among a note", s, r});
    }
    c.push_back({"all infinite", std::vector<float>(44100, INFINITY), r});
    c.push_back({"DC", std::vector<float>(44100, 0.5f), r});
    {
        std::vector<float> s(44100);
        // The sign flips every 100 samples, so a period is 200 samples, or 220.5 Hz at 44100.
        for (size_t i = 0; i < s.size(); ++i) s[i] = (i / 100) % 2 ? 1.0f : -1.0f;
        c.push_back({"full-scale square", s, r});
    }
    {
        std::vector<float> s(44100, 0.0f);
        s[0] = 1.0f;
        c.push_back({"one impulse", s, r});
        // The single-impulse case already holds its own copy, so s can be reused. A step of 441
        // samples gives 100 impulses a second.
        for (size_t i = 0; i < s.size(); i += 441) s[i] = 1.0f;
        c.push_back({"impulse train", s, r});
    }
    // Close to the largest float, about 3.4e38, so adding two of these in float overflows to
    // infinity.
    c.push_back({"huge values", std::vector<float>(44100, 3e38f), r});
    {
        auto s = pluck;
        for (float& v : s) v *= 1e-30f;
        c.push_back({"denormal-small note", s, r});
    }
    // Lengths come mostly in neighbouring pairs, one on each side of a limit: 1323 samples are 30
    // ms at 44100 and 1764 are 40 ms. The pluck must hold at least 21677 samples, because begin()
    // + n is not checked.
    for (size_t n : {1322u, 1323u, 1763u, 1764u, 2047u, 2048u, 2500u, 2501u, 21676u, 21677u})
        c.push_back({"length " + std::to_string(n), std::vector<float>(pluck.begin(), pluck.begin() + n), r});
    for (double rate : {3999.0, 4000.0, 7999.0, 8000.0, 44982.0, 44983.0, 96000.0, 400000.0, 400001.0}) {
        c.push_back({"plucked at " + std::to_string(rate), signals::plucked(rate, 0.6, 220.0), rate});
        c.push_back({"bowed at " + std::to_string(rate), signals::bowed(rate, 0.6, 330.0), rate});
    }
    return c;
}

}  // namespace

TEST(AnalysisHostile, RefusedOrAValidBodyThatTheStateKeeps) {
    for (const Hostile& h : hostileCases()) {
        // A fresh result for each case, so nothing from an earlier recording can satisfy the
        // checks.
        engine::MorphSource out;
        if (!analyseRecording(h.samples.data(), h.samples.size(), h.rate, "hostile", out)) continue;
        SCOPED_TRACE(h.what);
        ASSERT_TRUE(out.body);
        EXPECT_GE(out.frameCount, 3);
        EXPECT_LE(out.frameCount, 1200);
        checks::expectReadableBody(*out.body);
        checks::expectStateKeeps(out);
    }
}

TEST(AnalysisHostile, RatesOutsideTheRangeAreRefused) {
    engine::MorphSource out;
    const auto s = signals::plucked(4000, 1.0, 220.0);
    EXPECT_FALSE(analyseRecording(s.data(), s.size(), 3999.0, "x", out));
    EXPECT_FALSE(analyseRecording(s.data(), s.size(), NAN, "x", out));
    EXPECT_FALSE(analyseRecording(s.data(), s.size(), -44100.0, "x", out));
    EXPECT_TRUE(analyseRecording(s.data(), s.size(), 4000.0, "x", out));
    // Below 8 kHz the body keeps the default (no modes).
    EXPECT_EQ(out.body->modeCount, 0);
}
