/*
 * Compares evaluateEase with worked values at chosen points, then runs through the Ease values by
 * number to check the ends, the clamping and the way from name to value and back.
 */
#include "platform/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

using eng::Ease;

namespace {

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

TEST(Ease, CurvesAtFixedPoints) {
    // InBack at 0.5 is 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975, below zero because the curve
    // first pulls back; OutBack mirrors it as 1 minus that.
    const EasePoint table[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutCubic, 0.5f, 0.875f},
    };
    for (const EasePoint& p : table)
        EXPECT_NEAR(eng::evaluateEase(p.ease, p.t), p.expected, 1e-5f) << eng::easeName(p.ease) << " at " << p.t;
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClamps) {
    // Relies on the values being contiguous from zero with InOutBounce last; a curve added after
    // it would not be tested.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto e = static_cast<Ease>(i);
        EXPECT_EQ(eng::evaluateEase(e, 0.0f), 0.0f) << eng::easeName(e);
        EXPECT_EQ(eng::evaluateEase(e, 1.0f), 1.0f) << eng::easeName(e);
        EXPECT_EQ(eng::evaluateEase(e, -0.5f), 0.0f) << eng::easeName(e);
        EXPECT_EQ(eng::evaluateEase(e, 2.0f), 1.0f) << eng::easeName(e);
        EXPECT_TRUE(std::isfinite(eng::evaluateEase(e, 0.37f))) << eng::easeName(e);
        EXPECT_EQ(eng::easeFromName(eng::easeName(e)), e);
    }
    EXPECT_FALSE(eng::easeFromName("OutWobble").has_value());
    EXPECT_EQ(eng::kDefaultEase, Ease::OutQuad);
}

} // namespace
