/*
 * Checks how objects and meshes are laid along a road. A scene gets a PathManager and, if wanted,
 * one road; placers are then created with their fields set, and a world step lets them act before
 * positions, rotations or mesh bounds are read. The road begins with a straight level stretch on
 * which distance equals z, so expected positions there can be written down directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/connection.h"
#include "engine/core/world.h"
#include "engine/render/procedural_meshes.h"
#include "game/road/path_manager.h"
#include "game/road/path_mesh_placer.h"
#include "game/road/path_object_placer.h"

namespace game::testing {
namespace {

using engine::Vector3;

// A straight, level road 30 units long along +z, then rising 10 units over the next 30.
engine::BezierPathSetup LevelThenSlope() {
    // Seven points make two cubic curves that share the point at z = 30. The first has evenly
    // spaced points on a line, so distance 10 is z = 10. The handles around the shared point lie
    // level, so the climb starts without a kink.
    return {{{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}, {0, 0, 40}, {0, 0, 40}, {0, 10, 60}},
            false};
}

class PathPlacementTest : public ::testing::Test {
protected:
    // A scene with the road (or without one) and its manager.
    void MakeScene(bool withRoad) {
        // The manager is created even without a road, so that case means an empty list of paths
        // and not a missing manager.
        auto& manager = world_.CreateObject("Path Manager").AddComponent<PathManager>();
        if (!withRoad) return;
        auto& road = world_.CreateObject("Road");
        road.AddComponent<PathObject>().road = LevelThenSlope();
        manager.paths.emplace_back().Bind(road);
    }

    PathObjectPlacer& Placer(float distance, float offset, float height, bool isAlign) {
        auto& placer = world_.CreateObject("Placed").AddComponent<PathObjectPlacer>();
        placer.distance = distance;
        placer.offset = offset;
        placer.height = height;
        placer.isAlign = isAlign;
        return placer;
    }

    void Step() { world_.Step(1.0f / 60.0f); }

    engine::World world_;
};

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

TEST_F(PathPlacementTest, DistancesLoopAndOffsetsGoRightAndHeightsUp) {
    MakeScene(true);
    ASSERT_TRUE(PathManager::Instance()->CurrentPath());
    // Read from the path because the curved climb has no round length, and the looping cases need
    // the exact value.
    const float length = PathManager::Instance()->CurrentPath()->Length();
    struct Case {
        float distance, offset, height;
        Vector3 expected;
        const char* what;
    };
    // The last two rows come out at distance 10 by looping: length + 10 less one length, and 10 -
    // length plus one length. The second row moves by 2 along +x and 1 along +y, since the road
    // runs along +z there.
    const Case cases[] = {
        {10, 0, 0, {0, 0, 10}, "on the level stretch"},
        {10, 2, 1, {2, 1, 10}, "offset to the right and lifted"},
        {length + 10, 0, 0, {0, 0, 10}, "past the end continues from the start"},
        {-(length - 10), 0, 0, {0, 0, 10}, "negative counts back from the end"},
    };
    std::vector<PathObjectPlacer*> placers;
    // All the placers exist before the single step, so they are placed in the same frame and then
    // checked by index.
    for (const Case& c : cases) placers.push_back(&Placer(c.distance, c.offset, c.height, false));
    Step();
    for (size_t i = 0; i < std::size(cases); ++i) {
        ExpectNear(placers[i]->transform().position(), cases[i].expected, cases[i].what);
    }
}

TEST_F(PathPlacementTest, OnASlopeOnlyAnAlignedObjectTakesThePitch) {
    MakeScene(true);
    // Five units before the end lies on the climb, where the road's direction has a clear upward
    // part.
    const float onSlope = PathManager::Instance()->CurrentPath()->Length() - 5;
    PathObjectPlacer& upright = Placer(onSlope, 0, 0, false);
    PathObjectPlacer& aligned = Placer(onSlope, 0, 0, true);
    Step();
    // Rotating the up axis shows pitch directly: y stays at 1 for an upright object and drops
    // below it for a tilted one.
    const Vector3 uprightUp = upright.transform().rotation() * engine::math::kUp;
    const Vector3 alignedUp = aligned.transform().rotation() * engine::math::kUp;
    const Vector3 uprightForward = upright.transform().rotation() * engine::math::kForward;
    EXPECT_NEAR(uprightUp.y, 1.0f, 1e-4f);
    EXPECT_LT(alignedUp.y, 0.99f);       // tilted back with the climb
    EXPECT_GT(uprightForward.z, 0.99f);  // still faces along the road
}

TEST_F(PathPlacementTest, WithoutARoadThePlacerLeavesTheObjectAndStillReportsOnce) {
    MakeScene(false);
    // Offset and height are non-zero, so even a partial placement would move the object away from
    // 5, 6, 7.
    PathObjectPlacer& placer = Placer(10, 1, 1, false);
    placer.transform().SetPosition({5, 6, 7});
    struct Counter {
        int calls = 0;
        void OnPlaced() { ++calls; }
    } counter;
    const engine::Connection connection =
        placer.onObjectPaced.Subscribe<&Counter::OnPlaced>(&counter);
    Step();
    // The second step shows that the report is made once and not in every frame.
    Step();
    ExpectNear(placer.transform().position(), {5, 6, 7}, "left in place");
    EXPECT_EQ(counter.calls, 1);
}

TEST_F(PathPlacementTest, ABentMeshCoversItsLengthTimesTheZScale) {
    MakeScene(true);
    struct Case {
        float zScale;
        float expectedEnd;
    };
    // The covered stretch runs from 5 to 5 + 10 * zScale, which gives 15 and 25. Both ends lie on
    // the level part that stops at 30, so z can be compared with distance.
    for (const Case& c : {Case{1, 15}, Case{2, 25}}) {
        auto& object = world_.CreateObject("Segment");
        auto& filter = object.AddComponent<engine::render::MeshFilter>();
        auto& placer = object.AddComponent<PathMeshPlacer>();
        // A box 10 units long from z = 0 to z = 10.
        auto box = engine::render::meshes::Box({1, 1, 10});
        // The box is centred on the origin and spans -5 to 5 in z; the shift makes it start at 0.
        for (Vector3& p : box.positions) p.z += 5;
        placer.referenceMesh = std::make_shared<engine::render::Mesh>(box);
        placer.meshFilter.Bind(object);
        placer.distance = 5;
        placer.zScale = c.zScale;
        Step();
        ASSERT_TRUE(filter.sharedMesh());
        const auto& bounds = filter.sharedMesh()->bounds;
        // The bounds are relative to the object, so its position is added to compare road
        // coordinates, wherever the placer puts the object's origin.
        const Vector3 origin = object.transform().position();
        EXPECT_NEAR(origin.z + bounds.min().z, 5, 1e-3f) << c.zScale;
        EXPECT_NEAR(origin.z + bounds.max().z, c.expectedEnd, 1e-3f) << c.zScale;
    }
}

}  // namespace
}  // namespace game::testing
