/*
 * Checks the shipped level data against the rules of the road, without stepping a world: the tests
 * read component prototypes straight out of the loaded scene. ShippedLevels finds the level
 * numbers on disk, and the suite runs once for each of them. Load reads a level's set-up and
 * scene, flattens the road-placed objects into a list and picks out the road; the tests then query
 * the list with PlacedWith and the road with OverGap. A test has to call Load first and stop if it
 * fails, since the road pointers are null until then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_asset_types.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/scene_asset.h"
#include "engine/path/bezier_path.h"
#include "engine/physics/layer_mask.h"
#include "game/character/ragdoll_builder.h"
#include "game/obstacles/obstacle_spawner.h"
#include "game/pickups/element_spawner.h"
#include "game/road/path_object.h"
#include "game/road/path_object_placer.h"
#include "game/road/road_builder.h"
#include "game/road/road_ground_layer.h"
#include "game/road/triggers_processor.h"
#include "game/scenes/level_setup.h"
#include "game/stage/finish_controller.h"

namespace game::testing {
namespace {

using engine::assets::ObjectNode;

// The level numbers shipped under levels/, in order.
std::vector<std::string> ShippedLevels() {
    std::vector<std::string> numbers;
    // A directory is listed in no fixed order, hence the sort below. The prefix is six characters
    // long, so a file with the stem level_03 gives "03". The numbers stay text because they are
    // pasted back into asset names exactly as written.
    for (const auto& file : std::filesystem::directory_iterator(SHIPPED_ASSETS "/levels")) {
        const std::string stem = file.path().stem().string();
        if (stem.starts_with("level_")) numbers.push_back(stem.substr(6));
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// One road-placed object of the scene: where its placer puts it and what it carries.
struct Placed {
    const ObjectNode* node = nullptr;
    float distance = 0;
    float offset = 0;

    template <class T>
    const T* Get() const {
        // The cast also accepts a type derived from T, and the first match in component order
        // wins; null means the node carries none.
        for (const auto& component : node->components) {
            if (const auto* found = dynamic_cast<const T*>(component.prototype.get())) return found;
        }
        return nullptr;
    }
};

// Depth-first search: a node's own components come before its children's, and its children before
// its next sibling. The first match in that order is returned, or null when the tree holds none.
template <class T>
const T* FindComponent(const std::vector<ObjectNode>& nodes) {
    for (const ObjectNode& node : nodes) {
        for (const auto& component : node.components) {
            if (const auto* found = dynamic_cast<const T*>(component.prototype.get())) return found;
        }
        if (const T* found = FindComponent<T>(node.children)) return found;
    }
    return nullptr;
}

void CollectPlaced(const std::vector<ObjectNode>& nodes, std::vector<Placed>& placed) {
    for (const ObjectNode& node : nodes) {
        Placed entry{.node = &node};
        if (const auto* placer = entry.Get<PathObjectPlacer>()) {
            entry.distance = placer->distance;
            entry.offset = placer->offset;
            placed.push_back(entry);
        }
        // Runs for nodes without a placer too, so placed objects under plain grouping nodes are
        // found. The list keeps the scene's tree order and isn't sorted by distance.
        CollectPlaced(node.children, placed);
    }
}

class ShippedLevelsTest : public ::testing::TestWithParam<std::string> {
protected:
    // The game's own registration: the levels must load as the game loads them.
    ShippedLevelsTest() { app::RegisterGameAssetTypes(database_); }

    // Loads the level's set-up and scene; false (with the reason reported) when either fails.
    bool Load() {
        auto setup = database_.Load<LevelSetup>("levels/level_" + GetParam());
        EXPECT_TRUE(setup.ok()) << setup.error();
        auto scene = database_.Load<engine::assets::SceneAsset>("scenes/Level_" + GetParam());
        EXPECT_TRUE(scene.ok()) << scene.error();
        // Both loads are tried before giving up, so one run reports the errors of both.
        if (!setup.ok() || !scene.ok()) return false;
        setup_ = setup.value();
        // Held for the whole test, because placed_, road_ and path_ point into this scene.
        scene_ = scene.value();
        CollectPlaced(scene_->objects(), placed_);
        road_ = FindComponent<RoadBuilder>(scene_->objects());
        const PathObject* path = FindComponent<PathObject>(scene_->objects());
        EXPECT_NE(road_, nullptr);
        EXPECT_TRUE(path && path->path()) << "the scene has a road";
        if (road_ == nullptr || path == nullptr || path->path() == nullptr) return false;
        path_ = path->path();
        roadLength_ = path_->Length();
        return true;
    }

    template <class T>
    std::vector<Placed> PlacedWith() const {
        std::vector<Placed> found;
        for (const Placed& entry : placed_) {
            if (entry.Get<T>()) found.push_back(entry);
        }
        return found;
    }

    // Both ends count as part of the gap: for one from 40 to 45, a distance of 40 or 45 is over it
    // and 45.1 is not.
    bool OverGap(float distance) const {
        return std::any_of(road_->gaps.begin(), road_->gaps.end(), [&](const RoadStretch& gap) {
            return distance >= gap.distance && distance <= gap.end();
        });
    }

    engine::assets::AssetDatabase database_{{SHIPPED_ASSETS}};
    std::shared_ptr<const LevelSetup> setup_;
    std::shared_ptr<const engine::assets::SceneAsset> scene_;
    std::vector<Placed> placed_;
    const RoadBuilder* road_ = nullptr;
    const engine::BezierPath* path_ = nullptr;
    float roadLength_ = 0;
};

TEST_P(ShippedLevelsTest, HasOneSpawnerPerElementPointInRoadOrderOffTheGaps) {
    ASSERT_TRUE(Load());
    const std::vector<Placed> spawners = PlacedWith<ElementSpawner>();
    ASSERT_EQ(spawners.size(), setup_->generationInfos.size());
    // The spawners come in scene order, so this ties together their place in the scene, their
    // spawnerIndex and their distance. Starting from 0 with a strict comparison, the first point
    // must lie beyond the road's start, and two points at the same distance fail.
    float previous = 0;
    for (size_t index = 0; index < spawners.size(); ++index) {
        const Placed& spawner = spawners[index];
        EXPECT_EQ(spawner.Get<ElementSpawner>()->spawnerIndex, static_cast<int>(index));
        EXPECT_GT(spawner.distance, previous) << "point " << index << " follows the one before";
        EXPECT_FALSE(OverGap(spawner.distance)) << "point " << index;
        previous = spawner.distance;
    }
}

TEST_P(ShippedLevelsTest, TheTriggerSweepSearchesTheDefaultLayerButNotTheRoadOrTheRagdolls) {
    ASSERT_TRUE(Load());
    const auto* processor = FindComponent<TriggersProcessor>(scene_->objects());
    ASSERT_NE(processor, nullptr);
    const engine::LayerMask mask{processor->raycastLayer};
    EXPECT_TRUE(mask.Contains(0)) << "obstacles, lifters and road enemies stand there";
    EXPECT_FALSE(mask.Contains(kGroundLayer));
    EXPECT_FALSE(mask.Contains(kRagdollLayer));
}

TEST_P(ShippedLevelsTest, EveryGapHasTrampolinesAcrossTheRoadJustBeforeIt) {
    ASSERT_TRUE(Load());
    for (const RoadStretch& gap : road_->gaps) {
        // Both start at the middle, so a gap without pads leaves them at 0 and fails both checks
        // below. Pads at -1.5 and 1.5 pass; a lone pad at 0 doesn't.
        float leftmost = 0;
        float rightmost = 0;
        // Counts the trampolines in the last 3 units before the gap: for a gap at 40, from 37 up
        // to but not including 40.
        for (const Placed& pad : PlacedWith<ObstacleSpawner>()) {
            if (pad.Get<ObstacleSpawner>()->obstacleType != EObstacle::Trampoline) continue;
            // The pad's throw carries the runner about 7 units: from here it clears the gap.
            if (pad.distance < gap.distance - 3.0f || pad.distance >= gap.distance) continue;
            leftmost = std::min(leftmost, pad.offset);
            rightmost = std::max(rightmost, pad.offset);
        }
        EXPECT_LE(leftmost, -1.0f) << "gap at " << gap.distance;
        EXPECT_GE(rightmost, 1.0f) << "gap at " << gap.distance;
    }
}

// A jump over a gap, with no ground under it, comes down at height 0: a deck below that would
// end the jump in mid-air, halfway over, and drop the runner.
TEST_P(ShippedLevelsTest, EveryGapCutsADeckNoLowerThanTheJumpComesDown) {
    ASSERT_TRUE(Load());
    for (const RoadStretch& gap : road_->gaps) {
        EXPECT_GE(path_->PointAtDistance(gap.distance).y, 0.0f) << "gap at " << gap.distance;
        EXPECT_GE(path_->PointAtDistance(gap.end()).y, 0.0f) << "gap at " << gap.distance;
    }
}

TEST_P(ShippedLevelsTest, NothingStandsOverAGapAndTheFinishComesBeforeTheRoadsEnd) {
    ASSERT_TRUE(Load());
    for (const Placed& entry : placed_) {
        EXPECT_FALSE(OverGap(entry.distance)) << entry.node->name;
    }
    const std::vector<Placed> finishes = PlacedWith<FinishController>();
    ASSERT_EQ(finishes.size(), 1u);
    const FinishController& finish = *finishes.front().Get<FinishController>();
    const float finishLine = finishes.front().distance;
    // back() is the last spawner in scene order, which is the furthest along the road as long as
    // the spawner order test above holds.
    EXPECT_GT(finishLine, PlacedWith<ElementSpawner>().back().distance);
    // With the line at 300 and an offset of 4, the road must be longer than 304.
    EXPECT_LT(finishLine + finish.enemyOffset, roadLength_) << "the boss stands on the road";
    EXPECT_TRUE(finish.enemyTemplate.isSet());
}

// Which levels are hat levels is only known at run time (a remote table, and levels past the
// last scene replay scenes under other numbers), so every road carries the hat it may show.
TEST_P(ShippedLevelsTest, EveryRoadCarriesOneHatInReachOfTheRunner) {
    ASSERT_TRUE(Load());
    std::vector<Placed> hats;
    for (const Placed& spawner : PlacedWith<ObstacleSpawner>()) {
        if (spawner.Get<ObstacleSpawner>()->obstacleType == EObstacle::Hat) hats.push_back(spawner);
    }
    ASSERT_EQ(hats.size(), 1u);
    EXPECT_LT(hats.front().distance, PlacedWith<FinishController>().front().distance);
    EXPECT_LE(std::abs(hats.front().offset), 1.5f) << "the fighter steers up to 1.5 either way";
}

// The level number becomes part of the test's name, as in Level_03, so a failure tells which level
// broke. GoogleTest needs these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLevelsTest, ::testing::ValuesIn(ShippedLevels()),
                         [](const auto& level) { return "Level_" + level.param; });

}  // namespace
}  // namespace game::testing
