// The Morph settings suggested for a recording: the table's three rows, the
// movement of the tone and its limits, and the amount.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "design/morph_suggestions.h"
#include "engine/synth.h"

namespace pid = engine::pid;

namespace {

// A recording of `frames` frames; `moving` alternates two tone shapes every 80 ms.
engine::MorphSource recording(float sustainShare, int frames, bool moving, uint8_t level = 200) {
    engine::MorphSource src;
    std::strcpy(src.name, "take");
    src.frameCount = frames;
    src.tone.assign(static_cast<size_t>(frames) * 24, level);
    // Frames 0 to 7 lower the even bands by 16 and frames 8 to 15 the odd ones, so two frames 8
    // apart differ in each of the 24 bands. With the default level the bytes are 184 and 200.
    if (moving)
        for (int k = 0; k < frames; ++k)
            for (int b = 0; b < 24; ++b)
                if ((k / 8) % 2 == (b % 2)) src.tone[static_cast<size_t>(k) * 24 + b] = static_cast<uint8_t>(level - 16);
    auto body = std::make_shared<engine::BodyModel>();
    body->modeCount = 4;
    body->sustainShare = sustainShare;
    src.body = body;
    return src;
}

struct Row {
    float mode, body, strike, grain, speed, smooth;
};
// Speed and Smooth are positions on logarithmic ranges. Here ln(1 / 0.1) / ln(4 / 0.1) = 2.3026 /
// 3.6889 = 0.6242 is a speed of 1 x, and ln(14) / ln(400) = 0.4405 is a smoothing of 14 ms.
constexpr Row kStab{0.5f, 1.0f, 0.9f, 0.35f, 0.6241963505744934f, 0.44046950340270996f};
constexpr Row kLoop{1.0f, 1.0f, 0.25f, 0.35f, 0.4857191741466522f, 0.6353476047515869f};
constexpr Row kMovingLoop{1.0f, 0.6f, 0.25f, 0.2f, 0.6241963505744934f, 0.4147410988807678f};

void expectRow(engine::Synth& s, const Row& r, float amount, const char* what) {
    EXPECT_EQ(s.params[pid::MorphMode].load(), r.mode) << what;
    EXPECT_EQ(s.params[pid::MorphAmount].load(), amount) << what;
    EXPECT_EQ(s.params[pid::MorphToneShift].load(), 0.5f) << what;
    EXPECT_EQ(s.params[pid::MorphBody].load(), r.body) << what;
    EXPECT_EQ(s.params[pid::MorphStrike].load(), r.strike) << what;
    EXPECT_EQ(s.params[pid::MorphGrain].load(), r.grain) << what;
    EXPECT_EQ(s.params[pid::MorphSpeed].load(), r.speed) << what;
    EXPECT_EQ(s.params[pid::MorphSmooth].load(), r.smooth) << what;
}

}  // namespace

TEST(MorphSuggestions, TheTableRows) {
    struct Case {
        const char* what;
        engine::MorphSource src;
        Row row;
    };
    // Sustain is decided first: the decaying recording moves, yet gets Stab. A share of exactly
    // 0.5 is still Stab, so a loop needs more than half. Movement compares frames 8 apart: eight
    // frames give no pair, nine give only frames 0 and 8. Movement among bytes of 190 and under
    // does not count.
    const Case cases[] = {
        {"decaying (piano)", recording(0.0f, 300, true), kStab},
        {"share exactly one half", recording(0.5f, 300, false), kStab},
        {"steady organ chord", recording(0.9f, 300, false), kLoop},
        {"moving vowels", recording(0.9f, 300, true), kMovingLoop},
        {"moving but all quiet (no byte above 190)", recording(0.9f, 300, true, 190), kLoop},
        {"moving, eight frames: no pair", recording(0.9f, 8, true), kLoop},
        {"moving, nine frames: one pair", recording(0.9f, 9, true), kMovingLoop},
    };
    for (const Case& c : cases) {
        auto s = std::make_unique<engine::Synth>();
        s->setMorphSource(c.src);
        suggestMorphSettings(*s, 0.55f);
        expectRow(*s, c.row, 0.55f, c.what);
    }
    // A recording without a body does not sustain.
    auto s = std::make_unique<engine::Synth>();
    engine::MorphSource bare = recording(0.9f, 100, false);
    bare.body.reset();
    s->setMorphSource(bare);
    suggestMorphSettings(*s, 0.3f);
    expectRow(*s, kStab, 0.3f, "no body");
}

TEST(MorphSuggestions, TheAmountIsLimited) {
    auto s = std::make_unique<engine::Synth>();
    s->setMorphSource(recording(0.0f, 50, false));
    // A NaN would fail both range checks, so it has to be replaced by a number; a plain pair of <
    // and > tests would let it through.
    for (float amount : {-0.5f, 1.5f, NAN}) {
        suggestMorphSettings(*s, amount);
        const float v = s->params[pid::MorphAmount].load();
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
    // The loop ended on NaN; this call shows that too large an amount becomes exactly 1, not just
    // some value in range.
    suggestMorphSettings(*s, 1.5f);
    EXPECT_EQ(s->params[pid::MorphAmount].load(), 1.0f);
}

TEST(MorphSuggestions, ThePlainValuesOfTheRows) {
    auto s = std::make_unique<engine::Synth>();
    s->setMorphSource(recording(0.9f, 300, false));
    suggestMorphSettings(*s, 0.7f);
    // Speed 0.1..4 x and Smooth 1..400 ms are logarithmic.
    auto logPlain = [](float n, double lo, double hi) { return lo * std::pow(hi / lo, n); };
    // Checks the stored values through the inverse: 0.1 x 40^0.4857 = 0.6. This recording is
    // sustained and steady, so it gets the kLoop row; the other two rows are checked from their
    // constants.
    EXPECT_NEAR(logPlain(s->params[pid::MorphSpeed].load(), 0.1, 4.0), 0.6, 1e-5);
    EXPECT_NEAR(logPlain(s->params[pid::MorphSmooth].load(), 1.0, 400.0), 45.0, 1e-3);
    EXPECT_NEAR(logPlain(kStab.speed, 0.1, 4.0), 1.0, 1e-5);
    EXPECT_NEAR(logPlain(kStab.smooth, 1.0, 400.0), 14.0, 1e-3);
    EXPECT_NEAR(logPlain(kMovingLoop.smooth, 1.0, 400.0), 12.0, 1e-3);
}
