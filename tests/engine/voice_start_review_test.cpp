// Unison phase drawing with a phase lock from an odd host value.
#include <gtest/gtest.h>

#include <limits>

#include "engine/synth.h"

using namespace engine;

// A lock beyond 1 draws the phases of a full lock, one below 0 (or not a
// number) those of no lock, instead of overflowing the 32-bit conversion.
TEST(VoiceStartReview, PhaseLockOutsideItsRangeCountsAsTheNearestEnd)
{
    struct Case {
        float lock, sameAs;
    };
    const Case cases[] = {{3.0f, 1.0f}, {std::numeric_limits<float>::infinity(), 1.0f}, {-1.0f, 0.0f},
                          {-std::numeric_limits<float>::infinity(), 0.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lock);
        Voice odd, ref;
        odd.phaseSeed = ref.phaseSeed = 0x12345679u;
        odd.lockPhases(c.lock);
        ref.lockPhases(c.sameAs);
        for (int a = 0; a < 3; ++a)
            for (int set = 0; set < 2; ++set)
                for (int i = 0; i < kMaxUnison; ++i)
                    ASSERT_EQ(odd.osc[a].startPhase[set][i], ref.osc[a].startPhase[set][i]);
    }
}
