// The sound-design random stream: its warm-up, its first values and the ends of its range.
#include "design/job_random.h"

#include <gtest/gtest.h>

TEST(JobRandom, SeedZeroStillGivesAMovingStream) {
  JobRandom r;
  r.seed(0);
  EXPECT_NE(r.state, 0u);
  EXPECT_EQ(r.state, 0x19F91CB2u);
  const uint32_t first = r.next();
  EXPECT_NE(first, 0u);
  EXPECT_NE(r.next(), first);
}

TEST(JobRandom, FirstValuesFollowTheDefinition) {
  // Worked out by hand from: state = seed x 0x9E3779B1 | 1, eight draws thrown away,
  // then xorshift 13 / 17 / 5.
  JobRandom r;
  r.seed(1);
  EXPECT_EQ(r.state, 0x2F8BB068u);
  EXPECT_EQ(r.next(), 0x695509CBu);
  EXPECT_EQ(r.next(), 0xC5EDB25Du);
  EXPECT_EQ(r.next(), 0x07635A4Eu);
  EXPECT_EQ(r.next(), 0xE97F273Bu);

  r.seed(7);
  EXPECT_EQ(r.state, 0x3A761967u);
  EXPECT_EQ(r.next(), 0xD20A3C8Au);
}

TEST(JobRandom, DrawsAreSinglePrecision) {
  JobRandom r;
  r.seed(1);
  EXPECT_FLOAT_EQ(r.bipolar(), 0.8229076862f);
  EXPECT_FLOAT_EQ(r.unit(), 0.2732035518f);
  EXPECT_EQ(r.pick(30), 15);
  EXPECT_EQ(r.pick(30), 12);
}

TEST(JobRandom, LargestStateGivesExactlyOneAndTheLastItem) {
  // 0xD66CBCE7 is the state whose next draw is 0x7FFFFFFF.
  for (int32_t n : {1, 2, 30, 46, 127, 661}) {
    JobRandom r;
    r.state = 0xD66CBCE7u;
    EXPECT_EQ(r.next(), 0x7FFFFFFFu);
    r.state = 0xD66CBCE7u;
    EXPECT_EQ(r.bipolar(), 1.0f);
    r.state = 0xD66CBCE7u;
    EXPECT_EQ(r.unit(), 0.9999f);
    r.state = 0xD66CBCE7u;
    EXPECT_EQ(r.pick(n), n - 1) << n;
  }
}

TEST(JobRandom, SmallestStateGivesMinusOneAndTheFirstItem) {
  // 0x88004000 is the state whose next draw is 0x80000000.
  JobRandom r;
  r.state = 0x88004000u;
  EXPECT_EQ(r.bipolar(), -1.0f);
  r.state = 0x88004000u;
  EXPECT_GT(r.unit(), 0.0f);
  r.state = 0x88004000u;
  EXPECT_EQ(r.pick(661), 0);
}

TEST(JobRandom, UnitStaysInsideItsRangeOverALongStream) {
  JobRandom r;
  r.seed(12345);
  for (int i = 0; i < 200000; ++i) {
    const float u = r.unit();
    ASSERT_GE(u, 0.0001f);
    ASSERT_LE(u, 0.9999f);
  }
}
