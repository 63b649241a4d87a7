// The amplifier's envelope coefficients as the control update hands them over.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/control.h"
#include "engine/params.h"
#include "engine/synth.h"

using namespace engine;

TEST(AmpReview, EnvelopeCoefficientsAreMinusExpm1OfTheTime)
{
    // Long times need -expm1: 1 - exp(-x) loses digits as x gets small, and the
    // coefficient then rounds to a neighbouring float now and then.
    struct Row {
        int param;
        double k;        // time constants per envelope time
        double floorMs;  // lower limit of the time
        float ControlFrame::*coeff;
    };
    const Row rows[] = {
        {pid::FilterAttack, 1.6, 0.0, &ControlFrame::filterAttackCoeff},
        {pid::FilterDecay, 3.0, 0.25, &ControlFrame::filterDecayCoeff},
        {pid::FilterRelease, 4.0, 0.25, &ControlFrame::filterReleaseCoeff},
        {pid::AmpAttack, 1.6, 0.25, &ControlFrame::ampAttackCoeff},
        {pid::AmpDecay, 3.0, 0.25, &ControlFrame::ampDecayCoeff},
        {pid::AmpRelease, 5.0, 1.0, &ControlFrame::ampReleaseCoeff},
    };
    constexpr int kSteps = 20000;
    auto s = std::make_unique<Synth>();
    s->setSampleRate(48000.0);
    for (const Row& r : rows) {
        int checked = 0;
        for (int step = 1; step <= kSteps; ++step) {
            const float n = float(step) / float(kSteps);
            s->params[r.param].store(n);
            s->smoothed[r.param] = n;    // no smoothing ramp: the value is there at once
            s->updateControls(16);
            const double ms = double(s->control.plain[r.param]);
            if (r.param == pid::FilterAttack && ms < 0.02)
                continue;
            const double t = std::max(ms, r.floorMs);
            const float expected = float(-std::expm1(-r.k * 1000.0 / (t * 48000.0)));
            EXPECT_EQ(s->control.*r.coeff, expected) << kParams[r.param].name << " at " << ms << " ms";
            ++checked;
        }
        EXPECT_GT(checked, kSteps * 3 / 4);
    }
}
