/*
 * Checks the engine's float, vector, colour and rotation helpers against values worked out by
 * hand. Exact comparison is used where the result has to be exact, and a tolerance where
 * trigonometry, square roots or many small steps add rounding. Much of it concerns the edges:
 * factors outside 0 to 1, zero-length vectors, equal ends, a zero time step and numbers beyond an
 * int. The smoothing tests call SmoothDamp in a loop and pass the same velocity back in each time.
 */
#include "engine/math/math.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(MathTest, RoundToIntRoundsHalvesToEven) {
    struct Case {
        float value;
        int expected;
    };
    // The halves are exact in a float, so they are true ties: 12.5 goes down to 12 and 37.5 up to
    // 38, the even neighbour each time. 2.4999 is no tie and goes to the nearest.
    for (const Case& c : {Case{12.5f, 12},
                          {37.5f, 38},
                          {45.6f, 46},
                          {0.5f, 0},
                          {1.5f, 2},
                          {-0.5f, 0},
                          {-1.5f, -2},
                          {2.4999f, 2},
                          {-2.6f, -3}}) {
        EXPECT_EQ(math::RoundToInt(c.value), c.expected) << c.value;
    }
}

// A number beyond an int, as a damaged save or remote record may hold, saturates.
TEST(MathTest, RoundToIntSaturatesBeyondTheIntRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        float value;
        int expected;
    };
    // Converting a float outside int's range is undefined in C++, so the limits have to be handled
    // before the conversion. NaN has no nearer end and gives 0.
    for (const Case& c : {Case{2.3e18f, kMax},
                          {-2.3e18f, kMin},
                          {std::numeric_limits<float>::infinity(), kMax},
                          {-std::numeric_limits<float>::infinity(), kMin},
                          {std::numeric_limits<float>::quiet_NaN(), 0}}) {
        EXPECT_EQ(math::RoundToInt(c.value), c.expected) << c.value;
    }
}

TEST(MathTest, LerpClampsItsFactor) {
    EXPECT_FLOAT_EQ(math::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    // A factor of -1 counts as 0 and a factor of 7 as 1, so the result stays between the two ends.
    EXPECT_FLOAT_EQ(math::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(math::Lerp(2.0f, 4.0f, 7.0f), 4.0f);
}

// The allowed gap grows with the numbers: 0.5 is accepted at a million, while 0.00001 is too much
// at 1. Against zero there is almost no allowance, so even 1e-30 counts as different.
TEST(MathTest, ApproximatelyUsesRelativeTolerance) {
    EXPECT_TRUE(math::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(math::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(math::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(math::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(math::Approximately(0.0f, 1e-30f));
}

TEST(MathTest, EulerRoundTripsAndTurnsForwardRightForYaw) {
    const Vector3 turned = math::Euler(0, 90, 0) * math::kForward;
    EXPECT_NEAR(turned.x, 1.0f, 1e-5f);
    EXPECT_NEAR(turned.z, 0.0f, 1e-5f);
    const Vector3 angles = math::EulerAngles(math::Euler(10, 200, 30));
    EXPECT_NEAR(angles.x, 10.0f, 1e-3f);
    // The yaw comes back as 200 and not as the equal turn -160.
    EXPECT_NEAR(angles.y, 200.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 30.0f, 1e-3f);
}

TEST(MathTest, LookRotationPointsForwardAndKeepsUp) {
    const Vector3 direction = math::Normalized(Vector3(1, 0, 1));
    const Quaternion q = math::LookRotation(direction);
    const Vector3 f = q * math::kForward;
    const Vector3 u = q * math::kUp;
    EXPECT_NEAR(glm::length(f - direction), 0.0f, 1e-5f);
    // The direction is level, so up can stay exactly up. For a sloping direction it would have to
    // tilt.
    EXPECT_NEAR(u.y, 1.0f, 1e-5f);
    // Straight up has no unique answer but must still point forward along up.
    const Vector3 up = math::LookRotation(math::kUp) * math::kForward;
    EXPECT_NEAR(up.y, 1.0f, 1e-5f);
}

TEST(MathTest, SmoothDampApproachesWithoutOvershoot) {
    // SmoothDamp updates the velocity through its argument, so it must live outside the loop. 600
    // steps of a sixtieth are ten seconds, ample for a smoothing time of 0.3.
    float velocity = 0.0f;
    float value = 0.0f;
    for (int i = 0; i < 600; ++i) {
        value = math::SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    // A step of no time leaves the value at 3, whatever velocity is left from the loop.
    EXPECT_FLOAT_EQ(math::SmoothDamp(3.0f, 10.0f, velocity, 0.3f, 0.0f), 3.0f);
}

TEST(MathTest, MoveTowardsStopsAtTarget) {
    EXPECT_FLOAT_EQ(math::MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    // Just 0.1 is left, less than the step of 0.25, so the result is the target and not 1.15.
    EXPECT_FLOAT_EQ(math::MoveTowards(0.9f, 1.0f, 0.25f), 1.0f);
    EXPECT_FLOAT_EQ(math::MoveTowards(0.0f, -1.0f, 0.25f), -0.25f);
    // The target is 5 away along a 3-4-5 triangle, so a step of 2.5 covers half the way.
    const Vector3 moved = math::MoveTowards(Vector3(0), Vector3(3, 4, 0), 2.5f);
    EXPECT_NEAR(glm::length(moved), 2.5f, 1e-5f);
}

// Near zero a purely relative tolerance would shrink to nothing, so a small fixed one takes over.
// It ends between 7 and 8 of the smallest float steps.
TEST(MathTest, ApproximatelyTreatsTinyDifferencesNearZeroAsEqual) {
    const float tiny = std::numeric_limits<float>::denorm_min();
    EXPECT_TRUE(math::Approximately(0.0f, tiny));
    EXPECT_TRUE(math::Approximately(0.0f, 7 * tiny));
    EXPECT_FALSE(math::Approximately(0.0f, 8 * tiny));
    EXPECT_TRUE(math::Approximately(-3.0f, -3.0f));
    EXPECT_FALSE(math::Approximately(-3.0f, 3.0f));
}

TEST(MathTest, ClampAndInverseLerp) {
    struct Case {
        float value, min, max, clamped;
    };
    for (const Case& c : {Case{5, 0, 3, 3}, Case{-1, 0, 3, 0}, Case{1.5f, 0, 3, 1.5f}}) {
        EXPECT_FLOAT_EQ(math::Clamp(c.value, c.min, c.max), c.clamped) << c.value;
    }
    EXPECT_FLOAT_EQ(math::Clamp01(1.5f), 1.0f);
    EXPECT_FLOAT_EQ(math::Clamp01(-0.5f), 0.0f);
    EXPECT_FLOAT_EQ(math::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(math::InverseLerp(2, 4, 5), 1.0f);
    // The ends may run downwards: (3.5 - 4) / (2 - 4) is 0.25. Equal ends, as in the next check,
    // give 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(math::InverseLerp(4, 2, 3.5f), 0.25f);
    EXPECT_FLOAT_EQ(math::InverseLerp(2, 2, 9), 0.0f);
}

TEST(MathTest, VectorAndColourLerpClampTheirFactor) {
    const Vector3 mid = math::Lerp(Vector3(0), Vector3(2, 4, 6), 0.5f);
    EXPECT_EQ(mid, Vector3(1, 2, 3));
    EXPECT_EQ(math::Lerp(Vector3(0), Vector3(2, 4, 6), 3.0f), Vector3(2, 4, 6));
    // A factor of -2 counts as 0, so the first colour comes back unchanged.
    const Color c = math::Lerp(Color{0, 0, 0, 0}, Color{1, 0.5f, 0, 1}, -2.0f);
    EXPECT_EQ(c, (Color{0, 0, 0, 0}));
    EXPECT_EQ(math::Lerp(Color{0, 0, 0, 0}, Color{1, 0.5f, 0, 1}, 0.5f),
              (Color{0.5f, 0.25f, 0, 0.5f}));
}

TEST(MathTest, SmoothDampHonoursItsSpeedLimit) {
    float velocity = 0.0f;
    float value = 0.0f;
    // 60 steps of a sixtieth make one second. With the last argument limiting speed to 1, the
    // value can cover about 1 of the 100 units; the lower bound shows that it does move.
    for (int i = 0; i < 60; ++i)
        value = math::SmoothDamp(value, 100.0f, velocity, 0.3f, 1.0f / 60.0f, 1.0f);
    EXPECT_GT(value, 0.5f);
    EXPECT_LE(value, 1.01f);  // one second at one unit per second at most

    Vector3 velocity3(0.0f);
    Vector3 position(0.0f);
    for (int i = 0; i < 600; ++i) {
        position = math::SmoothDamp(position, Vector3(3, -4, 0), velocity3, 0.2f, 1.0f / 60.0f);
    }
    EXPECT_NEAR(glm::length(position - Vector3(3, -4, 0)), 0.0f, 1e-3f);
}

TEST(MathTest, VectorHelpers) {
    // A zero vector has no direction and stays zero, where dividing by its length would give NaN.
    EXPECT_EQ(math::Normalized(Vector3(0)), Vector3(0));
    const Vector3 unit = math::Normalized(Vector3(3, 0, 4));
    EXPECT_NEAR(unit.x, 0.6f, 1e-6f);
    EXPECT_NEAR(unit.z, 0.8f, 1e-6f);
    EXPECT_FLOAT_EQ(math::Magnitude(Vector3(3, 0, 4)), 5.0f);
    EXPECT_FLOAT_EQ(math::Distance(Vector3(1, 1, 1), Vector3(4, 5, 1)), 5.0f);
    EXPECT_EQ(math::ProjectOnPlane(Vector3(1, 2, 3), math::kUp), Vector3(1, 0, 3));
    // The normal need not have length 1: the dot product 4 over the squared length 4 removes the
    // normal once, leaving (1, 0, 3). A zero normal describes no plane, and the vector comes back
    // unchanged.
    EXPECT_EQ(math::ProjectOnPlane(Vector3(1, 2, 3), Vector3(0, 2, 0)), Vector3(1, 0, 3));
    EXPECT_EQ(math::ProjectOnPlane(Vector3(1, 2, 3), Vector3(0)), Vector3(1, 2, 3));
    // Already at the target, the distance is zero, and the result must be the target itself and
    // not NaN.
    EXPECT_EQ(math::MoveTowards(Vector3(1, 2, 3), Vector3(1, 2, 3), 0.5f), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace engine
