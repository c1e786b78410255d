/*
 * Checks the easing curves by value alone, with no tween or world involved. Two tests cast the
 * indices below kEaseCount to Ease, one for the end points and one for the names, while the others
 * compare worked points and sample the overshoot of OutBack.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/ease.h"

namespace engine::tween {
namespace {

// Holds only while InOutBounce is the last enumerator and the values run from 0 without gaps; an
// ease added after it would be left out of both loops.
constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
    for (int i = 0; i < kEaseCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(ease)));
        // Compared without tolerance, so a curve built on sines or powers must still land exactly
        // on its ends.
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);  // clamped
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    }
}

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InOut curves play the In curve at half size first: InOutQuad at 0.25 is half of InQuad at
    // 0.5, 0.25 / 2 = 0.125. Out curves mirror In: OutBounce at 0.5 is 1 - 0.234375 = 0.765625.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 1.0f / 32.0f},
        {Ease::OutExpo, 0.5f, 1.0f - 1.0f / 32.0f},
        {Ease::InOutExpo, 0.25f, 1.0f / 64.0f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InElastic, 0.5f, -0.015625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, BackOvershootsByItsShapeAndStaysOnTheRightSideOfTheEnd) {
    float largest = 0.0f;
    for (float t = 0.0f; t <= 1.0f; t += 0.01f)
        largest = std::max(largest, Evaluate(Ease::OutBack, t));
    EXPECT_GT(largest, 1.05f);
    EXPECT_LT(largest, 1.2f);
    // Without overshoot OutBack equals OutCubic: 1 - 0.5 * 0.5 * 0.5.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutBack, 0.5f, {.overshoot = 0.0f}),
                    0.875f);  // no overshoot: cubic
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreRefused) {
    for (int i = 0; i < kEaseCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
    }
    EXPECT_EQ(EaseFromName("OutBack"), Ease::OutBack);
    EXPECT_EQ(EaseFromName("outback"), std::nullopt);
    EXPECT_EQ(EaseFromName(""), std::nullopt);
}

}  // namespace
}  // namespace engine::tween
