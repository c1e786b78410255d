/*
 * Tests both ends of a level in small hand-made worlds: FinishController announcing the finish and
 * making the boss, PlayerSpawnController choosing the starting point, and a spawner given an index
 * that has no point. The fixture puts an in-memory store in place for the length of a test and
 * offers CountFinish as the listener for the finish event. The cases inside a test share one
 * world, so the boss and spawn index loops switch off or destroy what would disturb the next case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/game_asset_types.h"
#include "engine/assets/object_node.h"
#include "engine/assets/template_asset.h"
#include "engine/core/connection.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/character/char_movement.h"
#include "game/character/character.h"
#include "game/combat/enemy_controller.h"
#include "game/core/game_event_manager.h"
#include "game/persistence/player_data.h"
#include "game/pickups/element.h"
#include "game/pickups/element_spawner.h"
#include "game/pickups/element_spawner_roulette.h"
#include "game/scenes/game_content.h"
#include "game/stage/finish_controller.h"
#include "game/stage/player_spawn.h"
#include "game/stage/player_spawn_controller.h"
#include "tests/support/frame.h"

namespace game::testing {
namespace {

class SpawnFinishTest : public ::testing::Test {
public:
    SpawnFinishTest() { engine::KeyValueStore::InstallDevice(engine::KeyValueStore::InMemory()); }
    ~SpawnFinishTest() override { engine::KeyValueStore::InstallDevice(nullptr); }

    // Public because the tests are derived classes that subscribe it as
    // &SpawnFinishTest::CountFinish: C++ doesn't let a derived class form a pointer to a protected
    // member named through its base.
    void CountFinish(Character* boss) {
        ++finishes_;
        lastBoss_ = boss;
    }

    engine::World world_;
    int finishes_ = 0;
    Character* lastBoss_ = nullptr;
};

TEST_F(SpawnFinishTest, RunningPastTheFinishLineAnnouncesItOnce) {
    auto& line = world_.CreateObject("Finish Line");
    auto& placer = line.AddComponent<PathObjectPlacer>();
    placer.distance = 50;
    auto& finish = world_.CreateObject("Finish").AddComponent<FinishController>();
    finish.finishPlacer.Bind(line);
    finish.enemyOffset = 4;
    finish.targetOffset = 2;
    auto& movement = world_.CreateObject("Runner").AddComponent<CharMovement>();
    finish.SetPlayerMovement(&movement);
    const engine::Connection finishConnection =
        GameEventManager::Instance()
            .PlayerGroundedOnFinish.Subscribe<&SpawnFinishTest::CountFinish>(this);

    // Standing exactly on the line at 50 isn't a finish yet; 50.01 is the first step past it. At
    // 80 and 200 the runner is still past the line, and the count must stay at 1.
    const struct {
        float distance;
        int finishes;
    } steps[] = {{10, 0}, {50, 0}, {50.01f, 1}, {80, 1}, {200, 1}};
    for (const auto& step : steps) {
        movement.SetPosition(step.distance);
        world_.Step(kFrame);
        EXPECT_EQ(finishes_, step.finishes) << step.distance;
    }
    EXPECT_TRUE(finish.IsFinished());
    EXPECT_EQ(lastBoss_, nullptr);  // no boss template: the finish carries none
    // The boss stands at 50 + 4 = 54, and the target offset counts on from the boss, not from the
    // line: 54 + 2 = 56.
    EXPECT_FLOAT_EQ(finish.EnemyDistance(), 54);
    EXPECT_FLOAT_EQ(finish.TargetDistance(), 56);
}

// A boss template fights as it was made; one made without a controller is given one.
TEST_F(SpawnFinishTest, TheBossWaitsBeyondTheLineWithItsController) {
    GameContentSettings settings;
    settings.assetsRoot = SHIPPED_ASSETS;
    // The content has to be installed and know the game's asset types before the finish can load a
    // boss by its id. It is taken out at the end, while the fixture's world still exists.
    GameContent::Install(std::make_unique<GameContent>(world_, settings));
    app::RegisterGameAssetTypes(GameContent::Installed()->database());
    const struct {
        const char* boss;
        bool hasCameraTarget;  // only the template's own controller knows its camera point
    } cases[] = {{"characters/boss_enemy", true}, {"characters/boss", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boss);
        auto& line = world_.CreateObject("Finish Line");
        line.AddComponent<PathObjectPlacer>().distance = 50;
        auto& root = world_.CreateObject("Finish");
        // Kept inactive while the fields are set, because the finish makes its boss on becoming
        // active: Enemy() is read right after SetActive(true), with no step between.
        root.SetActive(false);
        auto& finish = root.AddComponent<FinishController>();
        finish.finishPlacer.Bind(line);
        finish.enemyOffset = 4;
        finish.enemyTemplate.id = c.boss;
        root.SetActive(true);

        Character* boss = finish.Enemy();
        ASSERT_NE(boss, nullptr);
        const auto controllers = boss->gameObject().GetComponents<EnemyController>();
        // One controller in both cases: a template's own isn't doubled, and a template without one
        // gets exactly one. The camera target below tells the two apart.
        ASSERT_EQ(controllers.size(), 1u);
        EXPECT_EQ(finish.BossController(), controllers[0]);
        EXPECT_EQ(controllers[0]->character(), boss) << "it drives the boss";
        EXPECT_EQ(static_cast<bool>(controllers[0]->cameraTarget), c.hasCameraTarget);
        const auto* placer = boss->GetComponent<PathObjectPlacer>();
        ASSERT_NE(placer, nullptr);
        EXPECT_FLOAT_EQ(placer->distance, 54);
        root.SetActive(false);
    }
    GameContent::Install(nullptr);
}

TEST_F(SpawnFinishTest, AStoredSpawnIndexBeyondTheLevelsPointsStartsAtTheFirst) {
    // Points made out of order: the controller sorts them by order.
    for (const int order : {2, 0, 1}) {
        auto& point = world_.CreateObject("Spawn " + std::to_string(order));
        point.AddComponent<PlayerSpawn>().order = order;
        point.transform().SetPosition({0, 0, 10.0f * static_cast<float>(order)});
    }
    engine::assets::ObjectNode bare;
    bare.name = "Not A Fighter";
    auto player = std::make_shared<engine::assets::TemplateAsset>(std::move(bare));
    // Three points make 0 to 2 valid. A stored 2 is kept, while 3, 7 and -1 all fall back to 0; an
    // index too high isn't clamped to the last point.
    const struct {
        int stored;
        int started;
    } cases[] = {{0, 0}, {2, 2}, {3, 0}, {7, 0}, {-1, 0}};
    for (const auto& c : cases) {
        auto& controller = world_.CreateObject("Spawns").AddComponent<PlayerSpawnController>();
        PlayerData::Instance().spawnIndex.SetValue(c.stored);
        controller.Initiate(player);  // fails later: the bare template has no fighter
        world_.Step(kFrame);
        EXPECT_EQ(controller.SpawnPointIndex(), c.started) << c.stored;
        // Asserted because the next lines index the list. An Order() equal to the index shows that
        // points made as 2, 0, 1 were sorted.
        ASSERT_EQ(controller.Spawns().size(), 3u);
        EXPECT_EQ(controller.Spawns()[c.started]->Order(), c.started);
        EXPECT_TRUE(controller.Spawns()[c.started]->IsActive()) << c.stored;
        // The points stay for the next case, which brings its own controller to work on them.
        world_.Destroy(controller.gameObject());
    }
}

TEST_F(SpawnFinishTest, ASpawnerIndexOutsideTheLevelsPointsMakesNoElement) {
    for (const int index : {-1, -7, 5, 7}) {
        auto& road = world_.CreateObject("Road");
        auto& marker = world_.CreateObject("Marker", &road.transform());
        auto& spawner = marker.AddComponent<ElementSpawnerRoulette>();
        const auto task = spawner.Spawn(index);
        for (int frame = 0; frame < 3 && !task.isDone(); ++frame) world_.Step(kFrame);
        ASSERT_TRUE(task.isDone()) << index;
        // An index without a point isn't an error: the task succeeds and carries an empty value,
        // so a caller must test the value as well as the result.
        ASSERT_TRUE(task.result().ok()) << index;
        EXPECT_FALSE(task.result().value()) << index;
        EXPECT_FALSE(marker.activeSelf()) << index;  // hidden all the same
    }
}

}  // namespace
}  // namespace game::testing
