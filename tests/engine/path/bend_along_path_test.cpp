/*
 * Bends small meshes along known roads and checks where their vertices and normals end up. A
 * vertex's z becomes distance along the road, its x goes along the road frame's right and its y
 * straight up. BendAlongPath rewrites the given vectors in place, so each test builds its own
 * mesh, bends it, and compares it with frames or distances asked of the same path.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/path/bend_along_path.h"
#include "tests/engine/path/test_roads.h"

namespace engine {
namespace {

using test_roads::Make;
using test_roads::P;

// A box 2 wide (x), 0.5 high (y) and 10 long (z), cut into slices one unit apart, four corners
// a slice.
std::vector<Vector3> Box() {
    std::vector<Vector3> corners;
    for (int z = 0; z <= 10; ++z) {
        // The order within a slice matters to the tests: low left, low right, high left, high
        // right. Corner n of slice z is therefore at index 4 * z + n, and the 11 slices make 44
        // positions.
        for (Vector3 corner :
             {Vector3(-1, 0, z), Vector3(1, 0, z), Vector3(-1, 0.5f, z), Vector3(1, 0.5f, z)}) {
            corners.push_back(corner);
        }
    }
    return corners;
}

TEST(BendAlongPathTest, ABentBoxKeepsItsCrossSection) {
    const BezierPath path = Make(test_roads::Winding(40));
    // The origin is near the stretch of road being covered, and bent vertices come out relative to
    // it.
    const PathBend bend{.distance = 300, .offset = 2, .height = 0.25f, .origin = {5, 1, 290}};
    std::vector<Vector3> box = Box();
    ASSERT_TRUE(BendAlongPath(path, bend, box).ok());
    for (int slice = 0; slice <= 10; ++slice) {
        SCOPED_TRACE(slice);
        const Vector3* c = &box[4 * slice];
        // One unit of mesh is one unit of road here, so slice 3 must sit at distance 303.
        const RoadFrame frame = path.FrameAtDistance(300.0f + slice);
        EXPECT_NEAR(glm::length(c[1] - c[0]), 2.0f, 1e-4f);
        EXPECT_NEAR(glm::length(c[3] - c[2]), 2.0f, 1e-4f);
        // Upright edges stay vertical in the world even on a slope; they do not lean back with the
        // frame's up.
        EXPECT_LT(glm::length(c[2] - c[0] - Vector3(0, 0.5f, 0)), 1e-4f);
        EXPECT_LT(glm::length(c[3] - c[1] - Vector3(0, 0.5f, 0)), 1e-4f);
        // Adds the origin back to return to road space before comparing with the frame.
        const Vector3 middle = 0.5f * (c[0] + c[1]) + bend.origin;
        EXPECT_LT(
            glm::length(middle - (frame.position + frame.right * 2.0f + Vector3(0, 0.25f, 0))),
            1e-3f);
        EXPECT_LT(glm::length(math::Normalized(c[1] - c[0]) - frame.right), 1e-4f);
    }
}

TEST(BendAlongPathTest, ZScaleSetsHowMuchRoadTheMeshCovers) {
    const BezierPath path = Make(test_roads::Winding(40));
    for (float zScale : {1.0f, 2.0f, 0.5f}) {
        SCOPED_TRACE(zScale);
        std::vector<Vector3> box = Box();
        ASSERT_TRUE(BendAlongPath(path, {.distance = 120, .zScale = zScale}, box).ok());
        const float start = path.ClosestDistance(0.5f * (box[0] + box[1]));
        // Indices 40 and 41 are the low corners of slice 10, the far end. With a zScale of 2 that
        // end should lie at 120 + 10 * 2 = 140.
        const float end = path.ClosestDistance(0.5f * (box[40] + box[41]));
        EXPECT_NEAR(start, 120.0f, 2e-3f);
        EXPECT_NEAR(end - start, 10.0f * zScale, 2e-3f);
    }
}

TEST(BendAlongPathTest, NormalsTurnWithTheRoadAndFollowTheStretch) {
    const float s = 1 / std::sqrt(2.0f);
    struct Case {
        BezierPathSetup setup;
        float zScale;
        Vector3 normal, expected;
    };
    const BezierPathSetup eastwards{.points = {P(0, 0, 0), P(5, 0, 0), P(10, 0, 0), P(20, 0, 0)}};
    const BezierPathSetup climb{.points = {P(0, 0, 0), P(0, 5, 5), P(0, 10, 10), P(0, 20, 20)}};
    // Heading east, right is up x forward = (0, 0, -1), so a normal along x turns to -z.
    // Stretching z by 2 halves the z part of a normal, not doubles it: (0, s, s) becomes (0, s, s
    // / 2), which points along (0, 2, 1).
    const Case cases[] = {
        {test_roads::Straight(20), 1, {1, 0, 0}, {1, 0, 0}},
        {eastwards, 1, {1, 0, 0}, {0, 0, -1}},
        {eastwards, 1, {0, 0, 1}, {1, 0, 0}},
        {test_roads::Straight(20), 2, {0, s, s}, math::Normalized(Vector3(0, 2, 1))},
        {climb, 1, {0, 1, 0}, {0, s, -s}},  // the top stays square to the road
        {climb, 1, {1, 0, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        // One vertex is enough, as these roads are straight and their direction is the same at
        // every distance.
        std::vector<Vector3> positions{{0, 0, 2}};
        std::vector<Vector3> normals{c.normal};
        const BezierPath path = Make(c.setup);
        ASSERT_TRUE(BendAlongPath(path, {.zScale = c.zScale}, positions, normals).ok());
        EXPECT_LT(glm::length(normals[0] - c.expected), 1e-4f)
            << normals[0].x << ", " << normals[0].y << ", " << normals[0].z;
    }
}

TEST(BendAlongPathTest, RefusesNormalsThatDoNotMatchThePositions) {
    const BezierPath path = Make(test_roads::Straight(20));
    std::vector<Vector3> positions = Box();
    std::vector<Vector3> normals(3, Vector3(0, 1, 0));
    const auto bent = BendAlongPath(path, {.distance = 4}, positions, normals);
    ASSERT_FALSE(bent.ok());
    EXPECT_EQ(bent.error(), "bending a mesh: 3 normals for 44 positions");
    // The mismatch must be found before the first vertex is moved, so a refused mesh is left
    // whole.
    EXPECT_EQ(positions, Box());
}

}  // namespace
}  // namespace engine
