/*
 * Checks how a road is cut into pieces and how those pieces are laid along a curved path. The
 * cutting is tested first, as plain numbers without a world. The laying tests then build a path, a
 * builder and its gaps in a fresh world, step it, and look at the result in two ways: through the
 * lists of deck and rail pieces, and by casting rays at the ground layer. A stretch of road is
 * written as a start distance and a length, not as a start and an end.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "game/road/path_manager.h"
#include "game/road/path_mesh_placer.h"
#include "game/road/road_builder.h"
#include "game/road/road_pieces.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Cuts that overlap count once: 20 to 30 and 25 to 35 leave 0 to 20 and 35 to 100, the latter
// written as {35, 65}. A cut of no length must not split the road in two, and a road cut whole
// gives an empty list.
TEST(RoadPiecesTest, CutsLeaveTheRestInRoadOrder) {
    struct Case {
        std::vector<RoadStretch> cuts;
        std::vector<RoadStretch> expected;
        const char* what;
    };
    const Case cases[] = {
        {{}, {{0, 100}}, "no cut"},
        {{{40, 10}}, {{0, 40}, {50, 50}}, "a gap in the middle"},
        {{{70, 5}, {20, 5}}, {{0, 20}, {25, 45}, {75, 25}}, "cuts in any order"},
        {{{20, 10}, {25, 10}}, {{0, 20}, {35, 65}}, "overlapping cuts"},
        {{{-5, 10}, {95, 10}}, {{5, 90}}, "cuts past both ends"},
        {{{30, 0}}, {{0, 100}}, "a cut of no length"},
        {{{0, 100}}, {}, "everything cut"},
    };
    for (const Case& c : cases) {
        const auto pieces = RoadPieces(0, 100, c.cuts);
        // Stops on a wrong count, because the loop below uses the pieces' indices on the expected
        // list.
        ASSERT_EQ(pieces.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_FLOAT_EQ(pieces[i].distance, c.expected[i].distance) << c.what;
            EXPECT_FLOAT_EQ(pieces[i].length, c.expected[i].length) << c.what;
        }
    }
}

// A road that runs level for 60 units, bends right while climbing 6, then runs on.
engine::BezierPathSetup BendingClimb() {
    // Ten points make three cubic segments with shared ends, 3 * 3 + 1. The neighbours of a shared
    // end lie in line with it, such as z 40, 60 and 80, so the road has no kink there.
    return {{{0, 0, 0},
             {0, 0, 20},
             {0, 0, 40},
             {0, 0, 60},
             {0, 0, 80},
             {20, 6, 100},
             {40, 6, 100},
             {60, 6, 100},
             {80, 6, 100},
             {100, 6, 100}},
            false};
}

class RoadBuilderTest : public ::testing::Test {
protected:
    // The path is bound and the builder's fields are filled before the first step, so the pieces
    // are laid from complete settings. Callers read the pieces after both steps.
    RoadBuilder& MakeRoad(std::vector<RoadStretch> gaps, std::vector<RoadStretch> openEdges) {
        auto& manager = world_.CreateObject("Path Manager").AddComponent<PathManager>();
        auto& road = world_.CreateObject("Road");
        road.AddComponent<PathObject>().road = BendingClimb();
        manager.paths.emplace_back().Bind(road);
        auto& builder = road.AddComponent<RoadBuilder>();
        builder.pieceLength = 25;
        builder.gaps = std::move(gaps);
        builder.openEdges = std::move(openEdges);
        world_.Step(1.0f / 60.0f);
        world_.Step(1.0f / 60.0f);
        return builder;
    }

    // Needs MakeRoad first, which creates the path manager asked for here.
    float RoadLength() const { return PathManager::Instance()->CurrentPath()->Length(); }

    engine::World world_;
};

// Each piece's stretch, checked against what the road should hold.
std::vector<RoadStretch> Stretches(const std::vector<engine::Handle<PathMeshPlacer>>& pieces,
                                   float& covered) {
    std::vector<RoadStretch> stretches;
    covered = 0;
    for (const auto& piece : pieces) {
        const auto& mesh = piece->referenceMesh;
        // The z extent of the reference mesh stands for a distance along the road, in the bend as
        // well as on the straight.
        const float length = mesh->bounds.max().z - mesh->bounds.min().z;
        stretches.push_back({piece->distance, length});
        covered += length;
    }
    return stretches;
}

bool Touches(const std::vector<RoadStretch>& pieces, const RoadStretch& cut) {
    for (const RoadStretch& piece : pieces) {
        // Ends that merely meet do not count as touching: against a cut from 70, a piece ending at
        // 70.0005 is compared as 69.9995 and stays clear.
        if (piece.distance < cut.end() - 1e-3f && cut.distance < piece.end() - 1e-3f) return true;
    }
    return false;
}

TEST_F(RoadBuilderTest, PiecesCoverTheRoadExceptGapsAndRailsStopAtOpenEdges) {
    const RoadStretch gap{70, 6};
    const RoadStretch edge{110, 15};
    RoadBuilder& builder = MakeRoad({gap}, {edge});
    const float length = RoadLength();

    float deckCovered = 0;
    const auto deck = Stretches(builder.deckPieces(), deckCovered);
    float railCovered = 0;
    const auto rails = Stretches(builder.railPieces(), railCovered);

    // The tolerance also takes up the sliver left free at the road's end, which the last checks
    // demand.
    EXPECT_NEAR(deckCovered, length - gap.length, 1e-2f);
    EXPECT_NEAR(railCovered, length - gap.length - edge.length, 1e-2f);
    EXPECT_FALSE(Touches(deck, gap));
    // An open edge takes away the rails alone; the deck runs on through it.
    EXPECT_TRUE(Touches(deck, edge));
    EXPECT_FALSE(Touches(rails, gap));
    EXPECT_FALSE(Touches(rails, edge));
    for (const RoadStretch& piece : deck) EXPECT_LE(piece.length, 25.0f + 1e-3f);
    EXPECT_EQ(deck.front().distance, 0.0f);
    // Distances loop: a piece reaching the very end of an open road would fold back to its start.
    EXPECT_LT(deck.back().distance + deck.back().length, length);
    EXPECT_LT(rails.back().distance + rails.back().length, length);
}

TEST_F(RoadBuilderTest, ARayDownHitsTheDeckAlongTheRoadAndMissesOverAGap) {
    const RoadStretch gap{70, 6};
    MakeRoad({gap}, {});
    const PathManager& manager = *PathManager::Instance();
    auto& physics = world_.EnsureSystem<engine::PhysicsWorld>();
    const engine::LayerMask ground{1u << kGroundLayer};
    struct Case {
        float distance;
        float offset;
        bool hit;
        const char* what;
    };
    // Filled after MakeRoad, because the last row asks for the road's length. The gap runs from 70
    // to 76, so 73 is its middle.
    const Case cases[] = {
        {5, 0, true, "at the start"},
        {40, 2.5f, true, "near the right edge"},
        {65, -2.5f, true, "just before the gap"},
        {73, 0, false, "over the gap"},
        {90, 1, true, "in the climbing bend"},
        {RoadLength() - 2, 0, true, "near the end"},
    };
    for (const Case& c : cases) {
        const engine::RoadFrame frame = manager.CurrentPath()->FrameAtDistance(c.distance);
        // The start is moved sideways along the frame's right vector, yet the hit must come back
        // at the frame's own height, so the deck has to be level across its width even in the
        // climbing bend.
        const Vector3 above = frame.position + frame.right * c.offset + Vector3(0, 10, 0);
        const auto hit = physics.Raycast(above, {0, -1, 0}, 100, ground);
        ASSERT_EQ(hit.has_value(), c.hit) << c.what;
        if (hit) {
            EXPECT_NEAR(hit->point.y, frame.position.y, 0.05f) << c.what;
        }
    }
    // Ties the number used in the mask to the layer's name in the physics world.
    EXPECT_EQ(physics.layers().NameToLayer("Ground"), kGroundLayer);
}

// No path is created here, so the builder has to get through its step without one.
TEST_F(RoadBuilderTest, WithoutARoadNothingIsLaid) {
    auto& builder = world_.CreateObject("Road").AddComponent<RoadBuilder>();
    world_.Step(1.0f / 60.0f);
    EXPECT_TRUE(builder.deckPieces().empty());
    EXPECT_TRUE(builder.railPieces().empty());
}

}  // namespace
}  // namespace game::testing
