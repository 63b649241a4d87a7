/*
 * Checks how kz-render's arguments name the state files to load and save, and what reading one
 * that cannot be opened reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/kz-render/render_job.h"

namespace kzrender {
namespace {

TEST(StateArguments, LoadAndSave) {
    RenderJob job;
    ASSERT_EQ(parseArguments({"--out", "a.wav", "--state", "in.kzyn", "--save-state", "out.kzyn"}, job),
              "");
    EXPECT_EQ(job.stateIn, "in.kzyn");
    EXPECT_EQ(job.stateOut, "out.kzyn");
    // An empty result means success, so this needs just some message: here --state is the last
    // argument and has no value to take.
    EXPECT_NE(parseArguments({"--out", "a.wav", "--state"}, job), "");
    EXPECT_EQ(parseArguments({"--out", "a.wav", "--state", ""}, job), "--state needs a file name");
    EXPECT_EQ(parseArguments({"--out", "a.wav", "--save-state", ""}, job),
              "--save-state needs a file name");
}

TEST(StateArguments, MissingFileIsReported) {
    std::vector<uint8_t> bytes;
    EXPECT_EQ(readStateFile("no/such/dir/state.kzyn", bytes), "cannot open it");
}

}  // namespace
}  // namespace kzrender
