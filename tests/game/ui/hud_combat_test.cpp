/*
 * Drives the combat HUD with health events from GameEventManager and reads back its bars, numbers
 * and hints. Each case starts a fresh HUD, raises health before the screen exists on show, opens
 * it with ShowCombatHud and one frame, then raises more events. The effect of those is checked
 * straight after the call, with no frame between, so the screen has to update inside the event
 * itself.
 */
#include <gtest/gtest.h>

#include "game/ui/combat_hud_screen.h"
#include "hud_fixture.h"

namespace game::testing {
namespace {

using HudCombatTest = HudTest;

TEST_F(HudCombatTest, TheBarsAndNumbersFollowBothFightersAndTheTextsHideByTheRemoteSwitch) {
    struct Case {
        const char* remote;
        bool textsShown;
    };
    // The switch is about the numbers only: the fills are expected to be the same in both cases.
    const Case cases[] = {
        {R"({"isHideHealthText": 0})", true},
        {R"({"isHideHealthText": 1})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote);
        StartHud({.remote = c.remote});
        GameEventManager& bus = GameEventManager::Instance();
        bus.OnPlayerHealthUpdated(80.0f, 100.0f);  // before the fight: replayed when it opens
        Panels().ShowCombatHud();
        Frame();
        CombatHudScreen& hud = *Panels().GetScreen<CombatHudScreen>();
        EXPECT_FLOAT_EQ(hud.playerFill->fillAmount(), 0.8f);
        EXPECT_EQ(hud.playerText->text, "80");
        EXPECT_EQ(hud.playerText->gameObject().activeInHierarchy(), c.textsShown);
        EXPECT_EQ(hud.enemyText->gameObject().activeInHierarchy(), c.textsShown);

        // 37.6 / 200 = 0.188 for the bar, while the number is rounded to a whole 38.
        bus.OnEnemyHealthUpdated(37.6f, 200.0f);
        EXPECT_FLOAT_EQ(hud.enemyFill->fillAmount(), 0.188f);
        EXPECT_EQ(hud.enemyText->text, "38");
        // With a maximum of zero the bar must read empty instead of carrying the result of 0 / 0.
        bus.OnEnemyHealthUpdated(0.0f, 0.0f);  // a fighter without a maximum
        EXPECT_FLOAT_EQ(hud.enemyFill->fillAmount(), 0.0f);

        // Hidden, it no longer listens.
        Panels().HideAllScreens();
        bus.OnPlayerHealthUpdated(10.0f, 100.0f);
        EXPECT_EQ(hud.playerText->text, "80");
    }
}

TEST_F(HudCombatTest, TheCallToTapGivesWayToTheKnockOutWhenTheBossFalls) {
    struct Case {
        const char* name;
        float player;
        float boss;
        bool tap;
        bool knockOut;
    };
    // The knock-out belongs to the boss alone: when the player is down, neither hint is shown.
    const Case cases[] = {
        {"both standing", 60.0f, 40.0f, true, false},
        {"the boss down", 60.0f, 0.0f, false, true},
        {"the player down", 0.0f, 40.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartHud();
        GameEventManager& bus = GameEventManager::Instance();
        // Both fighters are at full health before the screen opens, so the hints start from a
        // fight in progress.
        bus.OnPlayerHealthUpdated(100.0f, 100.0f);
        bus.OnEnemyHealthUpdated(100.0f, 100.0f);
        Panels().ShowCombatHud();
        Frame();
        CombatHudScreen& hud = *Panels().GetScreen<CombatHudScreen>();
        bus.OnPlayerHealthUpdated(c.player, 100.0f);
        bus.OnEnemyHealthUpdated(c.boss, 100.0f);
        EXPECT_EQ(hud.tapHint->activeInHierarchy(), c.tap);
        EXPECT_EQ(hud.knockOutHint->activeInHierarchy(), c.knockOut);
        // A fight shown again (a revive) calls for taps once more.
        Panels().ShowCombatHud();
        // The boss is back above zero here, so the knock-out left by the second case has to be
        // withdrawn.
        bus.OnPlayerHealthUpdated(100.0f, 100.0f);
        bus.OnEnemyHealthUpdated(40.0f, 100.0f);
        EXPECT_TRUE(hud.tapHint->activeInHierarchy());
        EXPECT_FALSE(hud.knockOutHint->activeInHierarchy());
    }
}

}  // namespace
}  // namespace game::testing
