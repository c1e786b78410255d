/*
 * Checks how LevelStage and LevelProgress pass requests on to the fighters and the inventory.
 * Fighters come from MakeFighter directly, without the level flow that Meet builds, so each test
 * calls the stage by hand and reads the answer back from the fighter, the returned result or a
 * listener.
 */
#include "engine/core/connection.h"
#include "game/economy/inventory_manager.h"
#include "game/stage/level_progress.h"
#include "game/stage/level_stage.h"
#include "tests/game/combat/combat_fixture.h"

namespace game::testing {
namespace {

class LevelStageTest : public CombatFixture {
protected:
    LevelStage& Stage() { return world_.CreateObject("Stage").AddComponent<LevelStage>(); }
};

TEST_F(LevelStageTest, WithoutAFinishThePlayerArrivesWhereItStands) {
    Character& player = MakeFighter({}, true, 0);
    int arrivals = 0;
    Stage().WalkToFinish(player, [&] { ++arrivals; });
    EXPECT_EQ(arrivals, 1);
}

TEST_F(LevelStageTest, TheFightTurnsThePlayerOnTheBossAndTheResultPosesIt) {
    Character& player = MakeFighter({}, true, 0);
    Character& boss = MakeFighter({}, false, 2);
    LevelStage& stage = Stage();
    stage.StartCombat(player, boss);
    EXPECT_EQ(player.CurrentState(), ECharState::Combat);
    EXPECT_EQ(player.GetComponent<CombatFighter>()->AttackTarget(), &boss);
    stage.ShowResult(player);
    EXPECT_EQ(player.CurrentState(), ECharState::Result);
}

TEST_F(LevelStageTest, ASpawnWithoutASpawnControllerFails) {
    // No frame runs in between: the failure has to be there as soon as the call returns, and
    // isDone is asserted first because result is read next.
    auto spawned = Stage().SpawnPlayer();
    ASSERT_TRUE(spawned.isDone());
    EXPECT_FALSE(spawned.result().ok());
}

TEST_F(LevelStageTest, TheStageReadsTheFightersAdrenalin) {
    Character& player = MakeFighter({}, true, 0);
    player.SetAdrenalin(0.375f);
    EXPECT_FLOAT_EQ(Stage().Adrenalin(player), 0.375f);
}

TEST_F(LevelStageTest, ProgressPassesTheInventorysSelectionsOn) {
    struct Listener {
        std::vector<std::string> ids;
        void OnSelected(std::string id) { ids.push_back(std::move(id)); }
    } listener;
    auto& progress = world_.CreateObject("Progress").AddComponent<LevelProgress>();
    const engine::Connection connection =
        progress.ItemSelected().Subscribe<&Listener::OnSelected>(&listener);
    InventoryManager::OnItemSelected.Raise("skin_shark");
    // The event is static and outlives the progress object, so a raise after the object is gone
    // must not reach the listener: ids keeps its single entry.
    world_.Destroy(progress.gameObject());
    Step();
    InventoryManager::OnItemSelected.Raise("hat_cap");
    EXPECT_EQ(listener.ids, std::vector<std::string>{"skin_shark"});
}

}  // namespace
}  // namespace game::testing
