/*
 * Checks the easing curves at chosen points, at both ends of the range, and for selector values
 * that name no curve. The table and the sweep over the enumeration go through
 * Easings::Interpolate, which takes the progress first and the curve second, so they cover the
 * choice of curve as well as its formula. The exact-end checks call the curve functions directly.
 * The tests share only a constant table, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "game/ui/easings.h"

namespace game {
namespace {

// The in-out curves other than sine have one row on each side of 0.5, because each half has its
// own branch of the formula.
struct EasingCase {
    EasingFunctions function;
    float p;
    // May lie outside 0..1, since the elastic and back curves overshoot: BackEaseIn at 0.5 is
    // 0.125 - 0.5 * sin(pi / 2) = -0.375.
    float expected;
};

// Values worked out by hand from each curve's formula.
const EasingCase kKnownValues[] = {
    {EasingFunctions::Linear, 0.3f, 0.3f},
    {EasingFunctions::QuadraticEaseIn, 0.5f, 0.25f},
    {EasingFunctions::QuadraticEaseOut, 0.5f, 0.75f},
    {EasingFunctions::QuadraticEaseInOut, 0.25f, 0.125f},
    {EasingFunctions::QuadraticEaseInOut, 0.75f, 0.875f},
    {EasingFunctions::CubicEaseIn, 0.5f, 0.125f},
    {EasingFunctions::CubicEaseOut, 0.5f, 0.875f},
    {EasingFunctions::CubicEaseInOut, 0.25f, 0.0625f},
    {EasingFunctions::CubicEaseInOut, 0.75f, 0.9375f},
    {EasingFunctions::QuarticEaseIn, 0.5f, 0.0625f},
    {EasingFunctions::QuarticEaseOut, 0.5f, 0.9375f},
    {EasingFunctions::QuarticEaseInOut, 0.25f, 0.03125f},
    {EasingFunctions::QuarticEaseInOut, 0.75f, 0.96875f},
    {EasingFunctions::QuinticEaseIn, 0.5f, 0.03125f},
    {EasingFunctions::QuinticEaseOut, 0.5f, 0.96875f},
    {EasingFunctions::QuinticEaseInOut, 0.25f, 0.015625f},
    {EasingFunctions::QuinticEaseInOut, 0.75f, 0.984375f},
    {EasingFunctions::SineEaseIn, 0.5f, 0.29289323f},
    {EasingFunctions::SineEaseOut, 0.5f, 0.70710677f},
    {EasingFunctions::SineEaseInOut, 0.5f, 0.5f},
    {EasingFunctions::CircularEaseIn, 0.6f, 0.2f},
    {EasingFunctions::CircularEaseOut, 0.4f, 0.8f},
    {EasingFunctions::CircularEaseInOut, 0.25f, 0.0669873f},
    {EasingFunctions::CircularEaseInOut, 0.75f, 0.9330127f},
    {EasingFunctions::ExponentialEaseIn, 0.5f, 0.03125f},
    {EasingFunctions::ExponentialEaseOut, 0.5f, 0.96875f},
    {EasingFunctions::ExponentialEaseInOut, 0.25f, 0.015625f},
    {EasingFunctions::ExponentialEaseInOut, 0.75f, 0.984375f},
    {EasingFunctions::ElasticEaseIn, 1.0f, 1.0f},
    {EasingFunctions::ElasticEaseIn, 0.5f, -0.02209709f},
    {EasingFunctions::ElasticEaseOut, 0.0f, 0.0f},
    {EasingFunctions::ElasticEaseOut, 0.5f, 1.02209709f},
    {EasingFunctions::ElasticEaseInOut, 0.25f, -0.01104854f},
    {EasingFunctions::ElasticEaseInOut, 0.75f, 1.01104854f},
    {EasingFunctions::BackEaseIn, 0.5f, -0.375f},
    {EasingFunctions::BackEaseOut, 0.5f, 1.375f},
    {EasingFunctions::BackEaseInOut, 0.25f, -0.1875f},
    {EasingFunctions::BackEaseInOut, 0.75f, 1.1875f},
    {EasingFunctions::BounceEaseIn, 0.5f, 0.28125f},
    {EasingFunctions::BounceEaseOut, 0.2f, 0.3025f},
    {EasingFunctions::BounceEaseOut, 0.5f, 0.71875f},
    {EasingFunctions::BounceEaseOut, 0.8f, 0.9122431f},
    {EasingFunctions::BounceEaseOut, 0.95f, 0.973f},
    {EasingFunctions::BounceEaseInOut, 0.25f, 0.140625f},
    {EasingFunctions::BounceEaseInOut, 0.75f, 0.859375f},
};

TEST(EasingsTest, EveryCurveGivesItsKnownValues) {
    for (const EasingCase& c : kKnownValues) {
        // The tolerance covers float rounding only. The message prints the curve as a number,
        // which is its place in the enumeration.
        EXPECT_NEAR(Easings::Interpolate(c.p, c.function), c.expected, 2e-6f)
            << "easing " << static_cast<int>(c.function) << " at " << c.p;
    }
}

// The table names 31 curves, so counting from 0 the value 31 is the first one past the last. The
// comparison is exact because the progress must come back untouched, not recomputed.
TEST(EasingsTest, ValuesOutsideTheEnumerationLeaveProgressUnchanged) {
    for (const int outside : {-1, 31, 200}) {
        EXPECT_EQ(Easings::Interpolate(0.37f, static_cast<EasingFunctions>(outside)), 0.37f);
    }
}

// The exponential formula never reaches its end by itself: 2^(10 * (p - 1)) at p = 0 is 2^-10,
// about 0.00098, so the ends need a case of their own to be exact. BounceEaseOut at 1 is a sum of
// rounded terms and is only held to 1e-6.
TEST(EasingsTest, EndsThatAreExactStayExact) {
    EXPECT_EQ(Easings::ExponentialEaseIn(0.0f), 0.0f);
    EXPECT_EQ(Easings::ExponentialEaseOut(1.0f), 1.0f);
    EXPECT_EQ(Easings::ExponentialEaseInOut(0.0f), 0.0f);
    EXPECT_EQ(Easings::ExponentialEaseInOut(1.0f), 1.0f);
    EXPECT_EQ(Easings::BounceEaseOut(0.0f), 0.0f);
    EXPECT_NEAR(Easings::BounceEaseOut(1.0f), 1.0f, 1e-6f);
}

TEST(EasingsTest, EveryCurveRunsFromZeroToOne) {
    // Relies on the enumeration being consecutive from 0 with BounceEaseInOut last; a curve placed
    // after it would not be swept.
    for (int f = 0; f <= static_cast<int>(EasingFunctions::BounceEaseInOut); ++f) {
        const auto function = static_cast<EasingFunctions>(f);
        EXPECT_NEAR(Easings::Interpolate(0.0f, function), 0.0f, 1e-3f) << "easing " << f;
        EXPECT_NEAR(Easings::Interpolate(1.0f, function), 1.0f, 1e-3f) << "easing " << f;
    }
}

}  // namespace
}  // namespace game
