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

        bus.OnEnemyHealthUpdated(37.6f, 200.0f);
        EXPECT_FLOAT_EQ(hud.enemyFill->fillAmount(), 0.188f);
        EXPECT_EQ(hud.enemyText->text, "38");
        bus.OnEnemyHealthUpdated(0.0f, 0.0f);  // a fighter without a maximum
        EXPECT_FLOAT_EQ(hud.enemyFill->fillAmount(), 0.0f);

        // Hidden, it no longer listens.
        Panels().HideAllScreens();
        bus.OnPlayerHealthUpdated(10.0f, 100.0f);
        EXPECT_EQ(hud.playerText->text, "80");
    }
}

}  // namespace
}  // namespace game::testing
