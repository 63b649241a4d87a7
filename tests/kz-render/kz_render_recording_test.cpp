/*
 * Tests the option that names a built-in recording, first as text on the command line and then as
 * sound. The name goes through parseArguments into the job, and renderJob must leave that same
 * recording as the synth's morph source.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/synth.h"
#include "tools/kz-render/render_job.h"

namespace kzrender {
namespace {

TEST(RecordingOption, TakesABuiltInNameAndRefusesOthers) {
    RenderJob job;
    ASSERT_EQ(parseArguments({"--out", "x.wav", "--recording", "Temple Gong"}, job), "");
    EXPECT_EQ(job.recording, "Temple Gong");
    // A marker value: wrong case, an empty name and a missing name must each be refused without
    // touching the job.
    job.recording = "untouched";
    EXPECT_NE(parseArguments({"--out", "x.wav", "--recording", "temple gong"}, job), "");
    EXPECT_NE(parseArguments({"--out", "x.wav", "--recording", ""}, job), "");
    EXPECT_NE(parseArguments({"--out", "x.wav", "--recording"}, job), "");
    EXPECT_EQ(job.recording, "untouched");
}

// C4 with Morph on in Loop mode through every built-in recording: the render is
// finite, audible and not blown up.
TEST(RecordingOption, EveryBuiltInRecordingRendersAtC4) {
    for (int row = 0; row < engine::kBuiltInRecordingCount; ++row) {
        const char* name = engine::kBuiltInRecordings[row].name;
        SCOPED_TRACE(name);
        RenderJob job;
        // The note is let go at 0.3 s of the 0.5 s, so the render covers both the held sound and
        // 0.2 s after it.
        ASSERT_EQ(parseArguments({"--out", "x.wav", "--seconds", "0.5", "--note", "60@0+0.3",
                                  "--recording", name, "--set", "Morph Mode=Loop", "--set",
                                  "Morph Amount=1", "--set", "Morph Body=0.8"},
                                 job),
                  "");
        auto synth = std::make_unique<engine::Synth>();
        const RenderResult r = renderJob(*synth, job);
        {
            // The name is read with the source's lock held; the inner block gives it up before the
            // samples are measured.
            std::lock_guard<std::mutex> guard(synth->morphSourceLock);
            EXPECT_STREQ(synth->morphSource.name, name);
        }
        double power = 0.0, peak = 0.0;
        for (size_t i = 0; i < r.left.size(); ++i) {
            ASSERT_TRUE(std::isfinite(r.left[i]) && std::isfinite(r.right[i])) << i;
            power += r.left[i] * r.left[i] + r.right[i] * r.right[i];
            peak = std::max(peak, static_cast<double>(std::fabs(r.left[i])));
        }
        // The power sums both channels, hence twice the frame count in the mean.
        const double rms = std::sqrt(power / (2.0 * r.left.size()));
        EXPECT_GT(rms, 1e-3);
        EXPECT_LE(peak, 1.5);
    }
}

}  // namespace
}  // namespace kzrender
