// Checks shared by the analysis tests: a body inside the state reader's ranges,
// and a recording that survives writeState then readState unchanged.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

#include "engine/synth.h"
#include "tests/engine/state_test_support.h"

namespace checks {

// Gives the analysis tests two assertions, one on the numbers of a body and one on a whole
// recording. The bounds are inclusive and use EXPECT, so one call can report several bad fields,
// and a NaN fails them because it compares false with both ends. The round trip uses ASSERT where
// a later step relies on an earlier one.
inline void expectReadableBody(const engine::BodyModel& b) {
    EXPECT_GE(b.modeCount, 0);
    EXPECT_LE(b.modeCount, 32);
    EXPECT_TRUE(b.sustainShare >= 0.0f && b.sustainShare <= 1.0f) << b.sustainShare;
    EXPECT_TRUE(b.strikeLevel >= 0.0f && b.strikeLevel <= 4.0f) << b.strikeLevel;
    EXPECT_TRUE(b.grainLevel >= 0.0f && b.grainLevel <= 4.0f) << b.grainLevel;
    EXPECT_TRUE(b.grainPeakTime >= 0.0f && b.grainPeakTime <= 4.0f) << b.grainPeakTime;
    EXPECT_TRUE(b.grainDecay >= 0.01f && b.grainDecay <= 60.0f) << b.grainDecay;
    EXPECT_TRUE(b.f0 >= 10.0f && b.f0 <= 20000.0f) << b.f0;
    for (float e : b.envelopeDb) EXPECT_TRUE(e >= -90.0f && e <= 20.0f) << e;
    for (int i = 0; i < b.modeCount; ++i) {
        EXPECT_TRUE(b.modeRatio[i] >= 0.01f && b.modeRatio[i] <= 100.0f) << i << ": " << b.modeRatio[i];
        EXPECT_TRUE(b.modeAmp[i] >= 0.0f && b.modeAmp[i] <= 1.01f) << i << ": " << b.modeAmp[i];
        EXPECT_TRUE(b.modeDecay[i] >= 0.001f && b.modeDecay[i] <= 60.0f) << i << ": " << b.modeDecay[i];
    }
    EXPECT_TRUE(std::isfinite(b.gain[0]) && std::isfinite(b.gain[1]));
}

// The recording installed, written, read into a fresh engine: the same body.
inline void expectStateKeeps(const engine::MorphSource& src) {
    auto a = std::make_unique<engine::Synth>();
    a->setMorphSource(src);
    const std::vector<uint8_t> blob = engine::Synth::writeState(*a);
    auto b = std::make_unique<engine::Synth>();
    // ASSERT returns from this helper only; the calling test carries on after it.
    ASSERT_TRUE(engine::Synth::readState(*b, blob.data(), blob.size(), nullptr, nullptr));
    // The lock is held to the end because got refers into b and is not a copy.
    std::lock_guard<std::mutex> guard(b->morphSourceLock);
    const engine::MorphSource& got = b->morphSource;
    EXPECT_STREQ(got.name, src.name);
    EXPECT_EQ(got.frameCount, src.frameCount);
    EXPECT_EQ(got.tone, src.tone);
    // Must stop on null, since the next line dereferences it. src.body is dereferenced too, so
    // callers pass a recording that has a body.
    ASSERT_TRUE(got.body);
    state_test::expectSameBody(*got.body, *src.body);
}

}  // namespace checks
