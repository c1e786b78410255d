/*
 * Checks the way back from a point in space to a distance along the road. Points are placed from a
 * frame at a known distance, and ClosestDistance must return that distance. The ends of an open
 * road and the seam of a closed one are tested apart, since there the answer must stop or choose a
 * side.
 */
#include <gtest/gtest.h>

#include "tests/engine/path/test_roads.h"

namespace engine {
namespace {

using test_roads::Make;

// A point beside the road, off to the side or above it, maps back to the distance it was
// placed from.
TEST(ClosestDistanceTest, PlacedPointsComeBackToTheirDistance) {
    for (const BezierPathSetup& setup : {test_roads::Winding(40), test_roads::Loop(20)}) {
        const BezierPath path = Make(setup);
        struct Case {
            float offset, height;
        };
        const Case cases[] = {{0, 0}, {1.5f, 0}, {-3, 0}, {2, 1}, {0, 2.5f}, {-1, -0.5f}};
        // Keeps clear of the seam and the ends, which have their own tests.
        for (float d = 0.25f; d < path.Length() - 0.25f; d += 9.7f) {
            const RoadFrame frame = path.FrameAtDistance(d);
            for (const Case& c : cases) {
                // Right and up are both square to the road, so moving along them leaves the
                // frame's position the nearest point as long as the offset is smaller than the
                // bend's radius.
                const Vector3 point = frame.position + frame.right * c.offset + frame.up * c.height;
                EXPECT_NEAR(path.ClosestDistance(point), d, 2e-3f)
                    << (setup.closed ? "loop " : "winding ") << d << " " << c.offset << " "
                    << c.height;
            }
        }
    }
}

TEST(ClosestDistanceTest, BeyondTheEndsOfAnOpenRoadGivesTheEnds) {
    const BezierPath path = Make(test_roads::Straight(100));
    // A point behind the start must give exactly 0, not a negative distance or one looped to the
    // far end.
    EXPECT_EQ(path.ClosestDistance({0.5f, 1, -20}), 0.0f);
    EXPECT_NEAR(path.ClosestDistance({-2, 0, 130}), 100.0f, 1e-3f);
    EXPECT_NEAR(path.ClosestDistance({3, 0, 99.5f}), 99.5f, 1e-3f);
}

TEST(ClosestDistanceTest, AClosedRoadAnswersEitherSideOfItsSeam) {
    const BezierPath loop = Make(test_roads::Loop(20));
    const float length = loop.Length();
    for (float d : {length - 0.3f, length - 0.001f, 0.0f, 0.001f, 0.3f}) {
        const RoadFrame frame = loop.FrameAtDistance(d);
        const float found = loop.ClosestDistance(frame.position + frame.right * 2.0f);
        EXPECT_GE(found, 0.0f);
        EXPECT_LT(found, length);
        // The comparison does not wrap: at d = 0, an answer just under the length would be next to
        // the right place but still fail.
        EXPECT_NEAR(found, d, 2e-3f) << d;
    }
}

}  // namespace
}  // namespace engine
