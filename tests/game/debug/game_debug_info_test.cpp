/*
 * Checks the overlay's text by stepping a world with chosen frame times. The frame rate is
 * refreshed every thirty frames from their mean, and the fighters' lines join it only when a boss
 * exists and isDebugCharacters is on. The fixture builds the overlay; StartLevel adds the player,
 * the optional boss and the flow for the tests that need them. Each test then steps at least to
 * frame 30, as earlier text would not hold the figures.
 */
#include "game/debug/game_debug_info.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/text.h"
#include "game/character/char_movement.h"
#include "game/character/character.h"
#include "game/combat/enemy_controller.h"
#include "game/core/game_controller.h"
#include "tests/game/character/prebuilt_stage.h"

namespace game::testing {
namespace {

// Steps a float sums exactly, so the figure is exact too.
constexpr float kFastFrame = 1.0f / 64.0f;
// Half the rate of the fast frame, 32 against 64, so a switch between them shows clearly in the
// figure.
constexpr float kSlowFrame = 1.0f / 32.0f;

std::shared_ptr<CharSetup> Numbers(float health, float damage, float adrenalinMultiplier) {
    auto setup = std::make_shared<CharSetup>();
    setup->health = health;
    setup->damage = damage;
    setup->adrenalinMultiplier = adrenalinMultiplier;
    return setup;
}

// A level of its own: the overlay, the flow with a player already built and, on request, a
// boss.
class GameDebugInfoTest : public ::testing::Test {
protected:
    GameDebugInfoTest() {
        // The store goes in before any component is added, so nothing in this world can reach a
        // device store left by another test.
        engine::KeyValueStore::InstallDevice(engine::KeyValueStore::InMemory());
        engine::GameObject& overlay = world_->CreateObject("Overlay");
        text_ = &overlay.AddComponent<engine::ui::Text>();
        info_ = &overlay.AddComponent<GameDebugInfo>();
        // The text sits on the same object as the info component, so the reference is bound to
        // that object.
        info_->text.Bind(overlay);
        info_->isDebugCharacters = true;
    }
    ~GameDebugInfoTest() override {
        // The world goes first, while its components can still reach the store. text_ and info_
        // point into it and are dead from here on.
        world_.reset();
        engine::KeyValueStore::InstallDevice(nullptr);
    }

    Character& Fighter(const std::string& name, std::shared_ptr<CharSetup> numbers) {
        engine::GameObject& object = world_->CreateObject(name);
        object.AddComponent<CharMovement>();
        auto& fighter = object.AddComponent<Character>();
        // The movement is added and bound before the numbers are handed over, so the fighter is
        // complete when the caller gets it.
        fighter.movement.Bind(object);
        fighter.SetCharacterSetup(std::move(numbers));
        return fighter;
    }

    // Builds the cast before the flow: the stage already holds the player when GameController is
    // added, and the boss is in the world too. No step runs until everything is in place.
    void StartLevel(bool withBoss) {
        Character& player = Fighter("Player", Numbers(120, 12, 2));
        std::ignore = player.Initiate(ESkin::Hero, {}, {}, "");
        if (withBoss) {
            Character& boss = Fighter("Boss", Numbers(400, 15, 1));
            boss.gameObject().AddComponent<EnemyController>();
        }
        world_->CreateObject("Stage").AddComponent<PrebuiltStage>().player = &player;
        world_->CreateObject("Flow").AddComponent<GameController>();
        for (int i = 0; i < 3; ++i) world_->Step(kFastFrame);
        // Set after the three start-up frames, so starting the level cannot overwrite it, and well
        // before the refresh at frame 30.
        player.SetAdrenalin(0.5f);
    }

    std::unique_ptr<engine::World> world_ = std::make_unique<engine::World>();
    engine::ui::Text* text_ = nullptr;
    GameDebugInfo* info_ = nullptr;
};

TEST_F(GameDebugInfoTest, TheFrameRateFigureChangesOnlyOnceEveryThirtyFrames) {
    std::vector<int> changedAt;
    float shown = info_->fps();
    for (int frame = 1; frame <= 120; ++frame) {
        // Frames 1 to 30 are fast, 31 to 60 slow, and so on: frame 30 gives 29 / 30 = 0 and frame
        // 31 gives 30 / 30 = 1. Each refresh therefore yields a new value, and none can pass
        // unnoticed.
        world_->Step((frame - 1) / 30 % 2 == 0 ? kFastFrame : kSlowFrame);
        if (info_->fps() != shown) changedAt.push_back(frame);
        shown = info_->fps();
        if (frame == 30) {
            EXPECT_EQ(text_->text, "FPS: 64\n");
        }
        if (frame == 60) {
            EXPECT_EQ(text_->text, "FPS: 32\n");
        }
    }
    EXPECT_EQ(changedAt, (std::vector<int>{30, 60, 90, 120}));
}

// The average covers the ring's thirty frames, not only the latest.
TEST_F(GameDebugInfoTest, TheFrameRateIsTheInverseOfTheMeanFrameTime) {
    for (int frame = 1; frame <= 30; ++frame) {
        // The halves differ so that other formulas fail: the latest frame alone would give 32 and
        // the mean of the two rates 48, while the expected figure is about 42.67.
        world_->Step(frame <= 15 ? kFastFrame : kSlowFrame);
    }
    // 15 frames of 1/64 s and 15 of 1/32 s: a mean of 3/128 s.
    EXPECT_FLOAT_EQ(info_->fps(), 128.0f / 3.0f);
}

TEST_F(GameDebugInfoTest, BothFightersNumbersFollowTheFrameRate) {
    StartLevel(true);
    // With the three frames from StartLevel this makes 33, so the refresh at frame 30 falls inside
    // the loop. The player's damage of 12 shows as 18 because half adrenalin goes half the way to
    // the multiplier of 2, a factor of 1.5. The boss has a multiplier of 1, so both of its figures
    // stay at 15.
    for (int i = 0; i < 30; ++i) world_->Step(kFastFrame);
    EXPECT_EQ(text_->text,
              "FPS: 64\n"
              "PlayerHP: 120, BDMG: 12, DMG: 18\n"
              "EnemyHP: 400, BDMG: 15, DMG: 15\n");
}

TEST_F(GameDebugInfoTest, WithoutABossOnlyTheFrameRateIsShown) {
    StartLevel(false);
    for (int i = 0; i < 30; ++i) world_->Step(kFastFrame);
    // The player exists here with numbers of its own, yet its line is left out as well: the two
    // lines appear together or not at all.
    EXPECT_EQ(text_->text, "FPS: 64\n");
}

TEST_F(GameDebugInfoTest, ItsOwnerCanHideTheFightersNumbers) {
    StartLevel(true);
    // Switched off with both fighters present, so the flag alone accounts for the missing lines.
    info_->isDebugCharacters = false;
    for (int i = 0; i < 30; ++i) world_->Step(kFastFrame);
    EXPECT_EQ(text_->text, "FPS: 64\n");
}

}  // namespace
}  // namespace game::testing
