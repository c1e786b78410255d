/*
 * Tests the enemies met on the road and the currency a level pays. The fixture installs an
 * in-memory store; the touch tests hand colliders straight to Enemy::OnTriggerEnter and read the
 * money and IsAlive back, and stepping the world shows when a knocked enemy goes inactive. The
 * currency tests install the shipped content and a scene controller, set the saved level in
 * PlayerData, then ask EnemyController for the win and loss amounts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/storage/key_value_store.h"
#include "game/character/character.h"
#include "game/combat/enemy.h"
#include "game/combat/enemy_controller.h"
#include "game/persistence/player_data.h"
#include "game/scenes/game_content.h"
#include "game/scenes/scene_controller.h"
#include "game/scenes/scenes_asset_types.h"

namespace game::testing {
namespace {

class RoadEnemyTest : public ::testing::Test {
protected:
    RoadEnemyTest() { engine::KeyValueStore::InstallDevice(engine::KeyValueStore::InMemory()); }
    ~RoadEnemyTest() override {
        // This body runs before the world_ member is destroyed, so content built on that world is
        // uninstalled while the world still exists.
        GameContent::Install(nullptr);
        engine::KeyValueStore::InstallDevice(nullptr);
    }

    // An object with a collider; with fighterTag, a fighter's body part carrying that tag.
    engine::Collider& Body(const std::string& fighterTag = "") {
        engine::GameObject& owner = world_.CreateObject("Owner");
        // Three kinds of toucher come out of this: the Player tag makes a runner, another tag
        // makes a fighter that is not the runner, and no tag leaves the owner without a Character.
        if (!fighterTag.empty()) {
            owner.SetTag(fighterTag);
            owner.AddComponent<Character>();
        }
        // The collider sits on a child, so a touch hands the enemy a part whose tag and Character
        // are on its parent.
        engine::GameObject& part = world_.CreateObject("Part", &owner.transform());
        return part.AddComponent<engine::BoxCollider>();
    }
    int Money() const { return PlayerData::Instance().moneyAmountReceived.Value(); }

    engine::World world_;
};

// The values index the colliders array in the touch test, so both must keep the same order.
enum class Toucher { Runner, RunnerAgain, OtherFighter, RoadObject };

// Here money is the gain over the starting balance, not the balance itself.
struct TouchCase {
    const char* name;
    std::vector<Toucher> touches;
    int money;
    bool isAlive;
};

class RoadEnemyTouchTest : public RoadEnemyTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(RoadEnemyTouchTest, OnlyTheRunnersFirstTouchPays) {
    Enemy& enemy = world_.CreateObject("Enemy").AddComponent<Enemy>();
    engine::Collider& runner = Body("Player");
    engine::Collider& runnerAgain = Body("Player");
    engine::Collider& otherFighter = Body("Untagged");
    engine::Collider& roadObject = Body();
    // Starting from 10 tells adding from overwriting: one paid touch must leave 12, and a second
    // touch must still leave 12.
    PlayerData::Instance().moneyAmountReceived.SetValue(10);
    for (Toucher touch : GetParam().touches) {
        engine::Collider* colliders[] = {&runner, &runnerAgain, &otherFighter, &roadObject};
        enemy.OnTriggerEnter(*colliders[static_cast<int>(touch)]);
    }
    EXPECT_EQ(Money(), 10 + GetParam().money);
    EXPECT_EQ(enemy.IsAlive(), GetParam().isAlive);
}

INSTANTIATE_TEST_SUITE_P(
    Touches, RoadEnemyTouchTest,
    ::testing::Values(
        TouchCase{"Runner", {Toucher::Runner}, 2, false},
        TouchCase{"RunnerTwice", {Toucher::Runner, Toucher::Runner}, 2, false},
        TouchCase{"TwoRunnerParts", {Toucher::Runner, Toucher::RunnerAgain}, 2, false},
        TouchCase{"OtherFighter", {Toucher::OtherFighter}, 0, true},
        TouchCase{"RoadObject", {Toucher::RoadObject}, 0, true},
        TouchCase{"RoadObjectThenRunner", {Toucher::RoadObject, Toucher::Runner}, 2, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(RoadEnemyTest, AKnockedEnemyLeavesTheRoadAfterItsDelay) {
    Enemy& enemy = world_.CreateObject("Enemy").AddComponent<Enemy>();
    enemy.OnTriggerEnter(Body("Player"));
    // 110 frames are about 1.83 s and the enemy is still active; 20 more make about 2.17 s and it
    // is gone, so the delay must fall between the two.
    for (int frame = 0; frame < 110; ++frame) world_.Step(1.0f / 60.0f);
    EXPECT_TRUE(enemy.gameObject().activeSelf());
    for (int frame = 0; frame < 20; ++frame) world_.Step(1.0f / 60.0f);
    EXPECT_FALSE(enemy.gameObject().activeSelf());
}

TEST_F(RoadEnemyTest, AKnockFliesAtItsSpeedWithinItsDirections) {
    EnemySetup setup;
    setup.sideVelocity = 3;
    // Equal bounds leave the random pick a single outcome. The direction (1, 1, 0) has length √2,
    // so at speed 3 each of x and y gets 3/√2, about 2.12: the direction is normalised before
    // scaling.
    setup.sideMinBumpDirection = {1, 1, 0};
    setup.sideMaxBumpDirection = {1, 1, 0};
    const engine::Vector3 knock = setup.SideVelocity(world_.random());
    EXPECT_NEAR(knock.x, 3 / std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(knock.y, 3 / std::sqrt(2.0f), 1e-5f);
    EXPECT_FLOAT_EQ(knock.z, 0);
}

struct CurrencyCase {
    int level;
    int win, fail;
};

class LevelCurrencyTest : public RoadEnemyTest,
                          public ::testing::WithParamInterface<CurrencyCase> {};

// The shipped first sequence: 50 at level 1, +10 a level, the step +5 every third level, half
// on a loss.
TEST_P(LevelCurrencyTest, TheLevelPaysBySequenceAndSavedLevel) {
    GameContentSettings settings;
    settings.assetsRoot = SHIPPED_ASSETS;
    auto content = std::make_unique<GameContent>(world_, settings);
    RegisterScenesAssetTypes(content->database());
    GameContent::Install(std::move(content));
    engine::GameObject& holder = world_.CreateObject("Scenes");
    holder.SetActive(false);  // so the controller wakes with its sequence
    holder.AddComponent<SceneController>().levelSequence.emplace_back().id =
        "sequences/level_sequence_0";
    holder.SetActive(true);
    PlayerData::Instance().level.SetValue(GetParam().level);
    EXPECT_EQ(EnemyController::GetLevelCurrency(false), GetParam().win);
    EXPECT_EQ(EnemyController::GetLevelCurrency(true), GetParam().fail);
}

// Levels 1 to 3 climb by 10 (50, 60, 70); the step is 15 by level 4, giving 85. Half of 85 is
// 42.5, which is cut to 42.
INSTANTIATE_TEST_SUITE_P(Levels, LevelCurrencyTest,
                         ::testing::Values(CurrencyCase{1, 50, 25}, CurrencyCase{2, 60, 30},
                                           CurrencyCase{3, 70, 35}, CurrencyCase{4, 85, 42}));

// No content or scene controller is set up here, so the fallback amount applies, and it is not
// halved on a loss.
TEST_F(RoadEnemyTest, WithoutALevelSequenceALevelPaysOneHundred) {
    EXPECT_EQ(EnemyController::GetLevelCurrency(false), 100);
    EXPECT_EQ(EnemyController::GetLevelCurrency(true), 100);
}

}  // namespace
}  // namespace game::testing
