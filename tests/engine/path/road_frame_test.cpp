/*
 * Checks the frame a road gives at a distance: position, forward, right, up and the rotation made
 * of them. A long winding road tests the rules that must hold everywhere, then simple roads test
 * exact directions, and a vertical one tests the case where the usual way to find right breaks
 * down.
 */
#include <gtest/gtest.h>

#include "tests/engine/path/test_roads.h"

namespace engine {
namespace {

using test_roads::Make;
using test_roads::P;

// Measures the length of the whole difference, so the tolerance covers all three components
// together, and prints the actual vector on failure.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_LT(glm::length(actual - expected), tolerance)
        << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(RoadFrameTest, IsOrthonormalLevelAndFollowsTheRoad) {
    const BezierPath path = Make(test_roads::Winding(40));
    // The margins at both ends keep d - 0.25 and d + 0.25, used for the chord below, from looping
    // round to the other end of this open road.
    for (float d = 0.5f; d < path.Length() - 1; d += 23.3f) {
        SCOPED_TRACE(d);
        const RoadFrame frame = path.FrameAtDistance(d);
        for (const Vector3& axis : {frame.forward, frame.right, frame.up}) {
            EXPECT_NEAR(glm::length(axis), 1.0f, 1e-5f);
        }
        EXPECT_NEAR(glm::dot(frame.forward, frame.right), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::dot(frame.forward, frame.up), 0.0f, 1e-5f);
        // Right stays level, so the road never banks; only forward and up tilt with the slope.
        EXPECT_NEAR(frame.right.y, 0.0f, 1e-5f);
        // With right level, up.y is the cosine of the slope, so this holds for climbs under 60
        // degrees and rules out an upside-down frame.
        EXPECT_GT(frame.up.y, 0.5f);
        // The engine's handedness: right = up x forward.
        ExpectNear(glm::cross(frame.up, frame.forward), frame.right, 1e-5f);
        ExpectNear(frame.rotation * math::kForward, frame.forward, 1e-5f);
        ExpectNear(frame.rotation * math::kRight, frame.right, 1e-5f);
        ExpectNear(frame.position, path.PointAtDistance(d), 1e-4f);
        // A direction taken from positions alone, so that a wrong tangent cannot confirm itself.
        const Vector3 chord = path.PointAtDistance(d + 0.25f) - path.PointAtDistance(d - 0.25f);
        ExpectNear(frame.forward, math::Normalized(chord), 1e-3f);
        ExpectNear(path.RotationAtDistance(d) * math::kUp, frame.up, 1e-5f);
    }
}

TEST(RoadFrameTest, PointsRightOfTravelAndLeansBackOnAClimb) {
    struct Case {
        BezierPathSetup setup;
        float distance;
        Vector3 forward, right, up;
    };
    const float slope = 1 / std::sqrt(2.0f);
    // Right is up x forward: going along +x gives (0, 1, 0) x (1, 0, 0) = (0, 0, -1). On the climb
    // at 45 degrees, forward x right gives (0, slope, -slope), so up leans against the direction
    // of travel.
    const Case cases[] = {
        {test_roads::Straight(50), 20, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{.points = {P(0, 0, 0), P(10, 0, 0), P(20, 0, 0), P(30, 0, 0)}},
         5,
         {1, 0, 0},
         {0, 0, -1},
         {0, 1, 0}},
        {{.points = {P(0, 0, 0), P(0, 10, 10), P(0, 20, 20), P(0, 30, 30)}},
         5,
         {0, slope, slope},
         {1, 0, 0},
         {0, slope, -slope}},
    };
    for (const Case& c : cases) {
        const RoadFrame frame = Make(c.setup).FrameAtDistance(c.distance);
        ExpectNear(frame.forward, c.forward, 1e-5f);
        ExpectNear(frame.right, c.right, 1e-5f);
        ExpectNear(frame.up, c.up, 1e-5f);
    }
    // Round a level loop, right of travel points away from the middle all the way.
    const BezierPath loop = Make(test_roads::Loop(20));
    for (float d = 0; d < loop.Length(); d += 7.1f) {
        const RoadFrame frame = loop.FrameAtDistance(d);
        // The loop is centred on the origin, so a point's own direction is the way outwards. A dot
        // product of 0.999 allows about 2.6 degrees.
        EXPECT_GT(glm::dot(frame.right, math::Normalized(frame.position)), 0.999f) << d;
    }
}

TEST(RoadFrameTest, StaysSquareWhereTheRoadGoesStraightUp) {
    const BezierPath path = Make({.points = {P(0, 0, 0), P(0, 10, 0), P(0, 20, 0), P(0, 30, 0)}});
    // Forward is parallel to the world's up here and their cross product is zero, so right has to
    // come from elsewhere. The checks ask only for a unit vector square to the others, not for a
    // certain one.
    const RoadFrame frame = path.FrameAtDistance(15);
    ExpectNear(frame.forward, math::kUp, 1e-5f);
    EXPECT_NEAR(glm::dot(frame.right, frame.up), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(frame.right, frame.forward), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(frame.right), 1.0f, 1e-5f);
    ExpectNear(frame.rotation * math::kForward, frame.forward, 1e-5f);
}

}  // namespace
}  // namespace engine
