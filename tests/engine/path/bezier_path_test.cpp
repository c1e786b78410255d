/*
 * Checks how a road is built from its points and then asked for places by distance. Create either
 * refuses a setup with an exact message or gives a path whose lookups work in units of road, not
 * in the curve's own parameter. The expected values come from roads of known length, from a slow
 * reference walk in doubles, and from the rule that distances loop. The last test covers curves
 * whose speed falls to zero.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/engine/path/test_roads.h"

namespace engine {
namespace {

using test_roads::Make;
using test_roads::P;

TEST(BezierPathTest, RefusesSetupsThatDoNotMakeARoad) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        BezierPathSetup setup;
        std::string reason;
    };
    // The point count is 3k + 1 for an open road and 3k for a closed one: 4 points suit an open
    // road but are refused once closed is set. The last case passes the count and finite checks
    // and fails only on its length.
    const Case cases[] = {
        {{.points = {}},
         "member 'road.points': an open road needs 3k + 1 points (anchor, control, control, "
         "anchor, ...), got 0"},
        {{.points = {P(0, 0, 0), P(0, 0, 1), P(0, 0, 2), P(0, 0, 3), P(0, 0, 4)}},
         "member 'road.points': an open road needs 3k + 1 points (anchor, control, control, "
         "anchor, ...), got 5"},
        {{.points = {P(0, 0, 0), P(0, 0, 1), P(0, 0, 2), P(0, 0, 3)}, .closed = true},
         "member 'road.points': a closed road needs 3k points (anchor, control, control, "
         "anchor, ...), got 4"},
        {{.points = {P(0, 0, 0), {0, 1}, P(0, 0, 2), P(0, 0, 3)}},
         "member 'road.points[1]': expected 3 numbers [x, y, z], got 2"},
        {{.points = {P(0, 0, 0), P(0, 0, 1), P(0, nan, 2), P(0, 0, 3)}},
         "member 'road.points[2]': expected finite numbers"},
        {{.points = {P(5, 1, 5), P(5, 1, 5), P(5, 1, 5), P(5, 1, 5)}},
         "member 'road.points': the road needs a positive, finite length, got 0.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // The second argument is put before the member's name, which gives road.points in the
        // messages.
        const auto path = BezierPath::Create(c.setup, "road");
        ASSERT_FALSE(path.ok());
        EXPECT_EQ(path.error(), c.reason);
    }
}

TEST(BezierPathTest, CountsAnchorsOfOpenAndClosedRoads) {
    EXPECT_EQ(Make(test_roads::Straight(10)).anchorCount(), 2);
    // An open road of 40 anchors has 39 pieces and 3 * 39 + 1 = 118 points. The loop's 12 points
    // make 4 anchors, as its last piece ends on the first one.
    EXPECT_EQ(Make(test_roads::Winding(40)).anchorCount(), 40);
    EXPECT_EQ(Make(test_roads::Loop(10)).anchorCount(), 4);
    EXPECT_TRUE(Make(test_roads::Loop(10)).closed());
}

TEST(BezierPathTest, DistancesAreExactEvenWhereTheCurveRunsUnevenly) {
    // The controls crowd the start, so equal steps of the curve's parameter are far from equal
    // steps of road; distances must not care.
    const BezierPath path = Make(test_roads::Straight(1000));
    // The controls sit at 50 and 100, so the middle of the parameter is at z = 18.75 + 37.5 + 125
    // = 181.25, far from the 500 that is half the road.
    EXPECT_NEAR(path.Length(), 1000.0f, 1e-3f);
    for (float d : {0.0f, 0.001f, 1.0f, 37.5f, 100.0f, 499.99f, 720.25f, 999.9f}) {
        SCOPED_TRACE(d);
        const Vector3 p = path.PointAtDistance(d);
        EXPECT_NEAR(p.z, d, 1e-3f);
        // Exact, because every control has x = 0 and a weighted sum of zeros stays zero.
        EXPECT_EQ(p.x, 0.0f);
    }
}

TEST(BezierPathTest, PointsOnALongWindingRoadAreWithinAMillimetreOfAWalkedReference) {
    const BezierPathSetup setup = test_roads::Winding(40);
    const BezierPath path = Make(setup);
    // Makes sure the road is long enough for errors that add up along it to show.
    ASSERT_GT(path.Length(), 1400.0f);
    std::vector<double> distances;
    // The distances must rise, because the reference walk goes over the road only once.
    for (double d = 0.0; d < path.Length(); d += 61.7) distances.push_back(d);
    const auto walked = test_roads::WalkedPoints(setup, distances);
    // The walk leaves out distances past its own end, so a shorter result would mean the two
    // lengths disagree.
    ASSERT_EQ(walked.size(), distances.size());
    for (std::size_t i = 0; i < distances.size(); ++i) {
        SCOPED_TRACE(distances[i]);
        const Vector3 p = path.PointAtDistance(static_cast<float>(distances[i]));
        EXPECT_LT(glm::length(glm::dvec3(p) - walked[i]), 1e-3);
    }
}

// Every lookup loops: modulo the length, negatives counting back from the end.
TEST(BezierPathTest, DistancesOutsideTheRoadLoop) {
    for (const BezierPathSetup& setup : {test_roads::Winding(12), test_roads::Loop(20)}) {
        const BezierPath path = Make(setup);
        const float length = path.Length();
        struct Case {
            float asked;
            float same;
        };
        // The range is half open: the length itself is 0 again, not the end of the road. Minus
        // twice the length minus 7 goes back to 7 before the end.
        const Case cases[] = {{length + 5, 5},
                              {3 * length + 7, 7},
                              {-5, length - 5},
                              {-2 * length - 7, length - 7},
                              {length, 0},
                              {-length, 0},
                              {-0.25f, length - 0.25f},
                              {length + 0.25f, 0.25f}};
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.asked) + (setup.closed ? " closed" : " open"));
            // The tolerance leaves room for float rounding in sums such as 3 * length + 7.
            EXPECT_LT(glm::length(path.PointAtDistance(c.asked) - path.PointAtDistance(c.same)),
                      2e-3f);
            EXPECT_LT(glm::length(path.TangentAtDistance(c.asked) - path.TangentAtDistance(c.same)),
                      1e-4f);
        }
    }
}

TEST(BezierPathTest, AClosedRoadRunsOnOverItsSeamAndAnOpenOneJumpsBack) {
    const BezierPath loop = Make(test_roads::Loop(20));
    const float around = loop.Length();
    // The quarter curves only come close to a circle, so the length is near 2 * pi * 20 = 125.66
    // but not equal to it.
    EXPECT_NEAR(around, 2 * 3.14159265f * 20, 0.05f);
    // Half a unit either side of the seam makes an arc of 1, whose chord at radius 20 is 0.9999.
    EXPECT_NEAR(glm::length(loop.PointAtDistance(around - 0.5f) - loop.PointAtDistance(0.5f)), 1.0f,
                1e-3f);
    EXPECT_LT(glm::length(loop.TangentAtDistance(around - 1e-3f) - loop.TangentAtDistance(0)),
              1e-3f);

    const BezierPathSetup setup = test_roads::Winding(12);
    const BezierPath open = Make(setup);
    const auto& last = setup.points.back();
    const Vector3 end(last[0], last[1], last[2]);
    EXPECT_LT(glm::length(open.PointAtDistance(open.Length() - 1e-3f) - end), 2e-3f);
    // Asking for the full length gives the start, which lies over 400 units from the end at z = 38
    // * 11 = 418.
    EXPECT_GT(glm::length(open.PointAtDistance(open.Length()) - end), 100.0f);
    EXPECT_EQ(open.PointAtDistance(open.Length()), open.PointAtDistance(0));
}

TEST(BezierPathTest, AControlOnItsAnchorStillGivesTheWayTheRoadGoes) {
    // Every control on its anchor: the curve stops dead at both ends of each piece.
    const BezierPath path = Make({.points = {P(0, 0, 0), P(0, 0, 0), P(10, 0, 10), P(10, 0, 10),
                                             P(10, 0, 10), P(10, 0, 20), P(10, 0, 20)}});
    // The first piece has all its points on one diagonal, so its length is the plain distance
    // between its ends, about 14.14.
    const float d = glm::length(Vector3(10, 0, 10));
    struct Case {
        float distance;
        Vector3 forward;
    };
    // At distance 0 the curve's derivative is zero and cannot be normalised, so the direction must
    // be found another way. The corner at d is approached from both sides, as the road has two
    // directions there.
    const Case cases[] = {{0, math::Normalized(Vector3(1, 0, 1))},
                          {d + 1e-3f, Vector3(0, 0, 1)},
                          {d - 1e-3f, math::Normalized(Vector3(1, 0, 1))},
                          {d + 5, Vector3(0, 0, 1)}};
    EXPECT_NEAR(path.Length(), d + 10, 1e-3f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_LT(glm::length(path.TangentAtDistance(c.distance) - c.forward), 1e-3f);
    }
    // Where the curve stops dead the distances still come out exact.
    const Vector3 diagonal = math::Normalized(Vector3(1, 0, 1));
    // Near a dead stop the position grows with the square of the parameter: 0.001 along a piece of
    // 14.14 needs t near 0.005, not 0.00007. Treating it as linear would miss by far more than the
    // tolerance.
    for (float along : {0.001f, 0.02f, 0.5f, 0.5f * d, d - 0.02f}) {
        EXPECT_LT(glm::length(path.PointAtDistance(along) - diagonal * along), 1e-5f) << along;
    }
    // Just past the corner, the second piece also starts from a dead stop.
    EXPECT_LT(glm::length(path.PointAtDistance(d + 0.01f) - Vector3(10, 0, 10.01f)), 1e-5f);
}

}  // namespace
}  // namespace engine
