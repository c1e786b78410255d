/*
 * Pins down the conventions of the engine's rotation helpers: angles in degrees, the sign of pitch
 * and roll, the range of returned Euler angles, and how blends and limited turns stop at their
 * ends. Whole rotations are compared through ExpectSameRotation, by what they do to the axes,
 * while Yaw builds simple turns about the up axis whose blends and differences can be worked out
 * by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/math.h"

namespace engine {
namespace {

void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    // q and -q turn the same way, so compare what they do to the axes.
    for (const Vector3& axis : {math::kForward, math::kUp, math::kRight}) {
        // The axes are unit vectors, so 1e-4 allows a turn of roughly 0.006 degrees between the
        // two results.
        EXPECT_NEAR(glm::length(actual * axis - expected * axis), 0.0f, 1e-4f);
    }
}

Quaternion Yaw(float degrees) {
    return math::Euler(0, degrees, 0);
}

TEST(RotationTest, PositivePitchTiltsForwardDownAndPositiveRollTiltsUpLeft) {
    const Vector3 pitched = math::Euler(90, 0, 0) * math::kForward;
    EXPECT_NEAR(pitched.y, -1.0f, 1e-5f);
    const Vector3 rolled = math::Euler(0, 0, 90) * math::kUp;
    EXPECT_NEAR(rolled.x, -1.0f, 1e-5f);
}

TEST(RotationTest, EulerAnglesGiveBackAnEquivalentRotationInRange) {
    // Pitches of 90 and -90 are the poles, where yaw and roll turn about the same line and many
    // angle triples give one rotation. The last case has whole turns, which must fold back to 0.
    const Vector3 cases[] = {{0, 0, 0},   {-10, -20, -30}, {45, 135, 270}, {89, 10, 20},
                             {90, 30, 0}, {-90, 200, 15},  {10, 360, 720}};
    for (const Vector3& degrees : cases) {
        SCOPED_TRACE(degrees.x);
        const Quaternion q = math::Euler(degrees);
        const Vector3 back = math::EulerAngles(q);
        for (float angle : {back.x, back.y, back.z}) {
            EXPECT_GE(angle, 0.0f);
            // The upper bound is strict: a tiny negative such as -1e-6 plus 360 rounds to exactly
            // 360.0f, which has to come back as 0 instead.
            EXPECT_LT(angle, 360.0f);
        }
        // Compares rotations and not angles, since at the poles the same triple need not come
        // back.
        ExpectSameRotation(math::Euler(back), q);
    }
    const Vector3 negative = math::EulerAngles(math::Euler(-10, -20, -30));
    EXPECT_NEAR(negative.x, 350.0f, 1e-3f);
    EXPECT_NEAR(negative.y, 340.0f, 1e-3f);
    EXPECT_NEAR(negative.z, 330.0f, 1e-3f);
}

TEST(RotationTest, AngleAxisNormalisesItsAxis) {
    ExpectSameRotation(math::AngleAxis(90, Vector3(0, 2, 0)), Yaw(90));
    ExpectSameRotation(math::AngleAxis(-45, math::kUp), Yaw(-45));
}

TEST(RotationTest, SlerpClampsAndFindsTheMiddle) {
    const Quaternion identity(1, 0, 0, 0);
    ExpectSameRotation(math::Slerp(identity, Yaw(90), 0.5f), Yaw(45));
    // Without the clamp, 2.0 would run on past the target to a yaw of 180.
    ExpectSameRotation(math::Slerp(identity, Yaw(90), 2.0f), Yaw(90));
    ExpectSameRotation(math::Slerp(identity, Yaw(90), -1.0f), identity);
}

TEST(RotationTest, AngleMeasuresTheShortestTurnBetweenRotations) {
    const Quaternion identity(1, 0, 0, 0);
    EXPECT_NEAR(math::Angle(identity, Yaw(90)), 90.0f, 1e-3f);
    // The numbers differ by 340, but the short way through 0 is 20.
    EXPECT_NEAR(math::Angle(Yaw(10), Yaw(350)), 20.0f, 1e-3f);
    EXPECT_NEAR(math::Angle(Yaw(90), -Yaw(90)), 0.0f, 1e-3f);
}

TEST(RotationTest, RotateTowardsStepsByAtMostTheGivenAngle) {
    const Quaternion identity(1, 0, 0, 0);
    const Quaternion stepped = math::RotateTowards(identity, Yaw(90), 30);
    EXPECT_NEAR(math::Angle(identity, stepped), 30.0f, 1e-3f);
    ExpectSameRotation(stepped, Yaw(30));
    ExpectSameRotation(math::RotateTowards(identity, Yaw(90), 120), Yaw(90));
    // No turn is left here, so a step worked out as 5 / 0 of the way must not reach the result.
    ExpectSameRotation(math::RotateTowards(Yaw(90), Yaw(90), 5), Yaw(90));
}

TEST(RotationTest, LookRotationOfZeroIsIdentityAndBackwardsIsAHalfTurn) {
    ExpectSameRotation(math::LookRotation(Vector3(0)), Quaternion(1, 0, 0, 0));
    ExpectSameRotation(math::LookRotation(-math::kForward), Yaw(180));
    const Vector3 down = math::LookRotation(-math::kUp) * math::kForward;
    EXPECT_NEAR(down.y, -1.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
