/*
 * Tests what obstacles do when the runner passes them, plus the rule for which levels show a key.
 * The fixture fills the obstacle library with known damage, height and roll values, and Place puts
 * an obstacle on the road. After a Step, RunPast moves the runner over it, and the checks read the
 * recorded damage, jumps and sounds. The key rule is a plain function and needs no road.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "game/obstacles/barrel.h"
#include "game/obstacles/key.h"
#include "game/obstacles/rocket.h"
#include "game/obstacles/trampoline.h"
#include "tests/game/road/road_fixture.h"

namespace game::testing {
namespace {

template <class Setup>
std::shared_ptr<const ObstacleSetup> MakeSetup(EObstacle kind, float damage) {
    auto setup = std::make_shared<Setup>();
    setup->obstacle = kind;
    // Each requires check drops the assignment for setup types without that field, so one helper
    // serves all three kinds.
    if constexpr (requires { setup->damageAmount; }) setup->damageAmount = damage;
    if constexpr (requires { setup->flyingHeight; }) setup->flyingHeight = 2.5f;
    if constexpr (requires { setup->rotationSpeed; }) setup->rotationSpeed = 1;  // s per roll
    return setup;
}

class ObstaclesTest : public RoadFixture {
protected:
    ObstaclesTest() {
        Library({MakeSetup<BarrelSetup>(EObstacle::Barrel, 30),
                 MakeSetup<RocketSetup>(EObstacle::Rocket, 50),
                 MakeSetup<TrampolineSetup>(EObstacle::Trampoline, 0)});
    }

    // An obstacle of kind T standing on the road at distance z, with a visual child as root.
    template <class T>
    T& Place(EObstacle kind, float z) {
        auto& object = world_->CreateObject("Obstacle");
        object.transform().SetPosition({0, 0, z});
        auto& visual = world_->CreateObject("Visual", &object.transform());
        auto& obstacle = object.AddComponent<T>();
        obstacle.obstacleType = kind;
        if constexpr (requires { obstacle.root; }) obstacle.root.Bind(visual);
        return obstacle;
    }

    // The runner passes the point at z, swerves back over it, and runs on.
    void RunPast(float z) {
        StartGamePlay();
        // For z = 20 the stops are 15, 20, 19.8, 20 and 25. The runner reaches the obstacle, drops
        // back and reaches it again, which would set it off twice if it did not remember the first
        // time.
        for (float at : {z - 5, z, z - 0.2f, z, z + 5}) {
            PlaceRunner({0, 0, at});
            Step();
        }
    }
};

TEST_F(ObstaclesTest, BarrelsAndRocketsTakeTheirDamageFromTheLayersOnce) {
    struct Case {
        EObstacle kind;
        float damage;
        const char* sound;
    };
    const Case cases[] = {{EObstacle::Barrel, 30, "sfx_explosion_02"},
                          {EObstacle::Rocket, 50, "sfx_explosion_01"}};
    for (const Case& c : cases) {
        // Both cases share one runner and one sound log, so these are emptied to let the exact
        // comparisons below see this case alone.
        runner_->damage.clear();
        sounds_->played.clear();
        const float z = c.kind == EObstacle::Barrel ? 20.0f : 60.0f;
        Obstacle& obstacle = c.kind == EObstacle::Barrel
                                 ? static_cast<Obstacle&>(Place<Barrel>(c.kind, z))
                                 : Place<Rocket>(c.kind, z);
        Step();
        RunPast(z);
        EXPECT_EQ(runner_->damage, std::vector<float>{c.damage}) << static_cast<int>(c.kind);
        EXPECT_FALSE(obstacle.IsActive());
        EXPECT_FALSE(obstacle.gameObject().activeSelf()) << "hidden once set off";
        EXPECT_EQ(sounds_->played, (std::vector<std::string>{c.sound, "sfx_element_down"}));
    }
}

TEST_F(ObstaclesTest, ARocketFliesAtItsHeightAndABarrelRolls) {
    Rocket& rocket = Place<Rocket>(EObstacle::Rocket, 30);
    Barrel& barrel = Place<Barrel>(EObstacle::Barrel, 40);
    Step();
    EXPECT_FLOAT_EQ(rocket.root->transform().localPosition().y, 2.5f);
    Run(0.25f);
    // One roll takes 1 s, so 0.25 s is 90 degrees and forward ends up vertical. The 0.1 leaves
    // room for about 25 degrees of error.
    const engine::Vector3 forward = barrel.root->transform().forward();
    EXPECT_NEAR(forward.y, 1.0f, 0.1f) << "a quarter roll forward in a quarter second";
}

TEST_F(ObstaclesTest, ATrampolineThrowsTheRunnerUpButNotAgainInTheAir) {
    Trampoline& first = Place<Trampoline>(EObstacle::Trampoline, 20);
    first.height = 7;
    first.speedIncrease = 4;
    Trampoline& second = Place<Trampoline>(EObstacle::Trampoline, 40);
    Step();
    RunPast(20);
    RunPast(40);
    // The repeated passes over the first trampoline and the run over the second leave one jump in
    // all, with the first one's height 7 and speed 4.
    EXPECT_EQ(runner_->jumps, (std::vector<std::pair<float, float>>{{7.0f, 4.0f}}));
    EXPECT_FALSE(second.IsActive()) << "set off, though the jump went on";
}

TEST(KeyTest, LiesOnTheRoadOnKeyLevelsWhileTheChestGameIsNotReady) {
    struct Case {
        int level;
        bool chests;
        int levelsToNewKey;
        bool chestGameReady;
        bool shown;
    };
    // 6 divides by 3 and 7 does not; a step of 1 makes level 5 a key level, and 0 must give no key
    // rather than a division by zero. Chests being off or a ready chest game hides the key even on
    // level 6.
    const Case cases[] = {
        {6, true, 3, false, true}, {7, true, 3, false, false},  {6, true, 3, true, false},
        {7, true, 3, true, false}, {6, false, 3, false, false}, {6, true, 0, false, false},
        {5, true, 1, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Key::IsShownOnLevel(c.level, c.chests, c.levelsToNewKey, c.chestGameReady),
                  c.shown)
            << "level " << c.level << " chests " << c.chests << " per key " << c.levelsToNewKey
            << " ready " << c.chestGameReady;
    }
}

}  // namespace
}  // namespace game::testing
