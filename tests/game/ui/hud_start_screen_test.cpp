/*
 * Checks the start screen and the labels and groups of the HUD around it. The first two tests
 * press buttons by name and compare the list of shown screens and the count of first taps. The
 * label tests change the save or a component and read the text back. The last one walks HudManager
 * through a sequence of hides and shows, whose counts are static and therefore reset before and
 * after.
 */
#include <gtest/gtest.h>

#include "game/ui/element_currency.h"
#include "game/ui/hud_manager.h"
#include "game/ui/level_counter.h"
#include "game/ui/level_start_screen.h"
#include "hud_fixture.h"

namespace game::testing {
namespace {

using HudStartScreenTest = HudTest;

// The switch of screens and the first-tap event both come from one press, with no frame in
// between.
TEST_F(HudStartScreenTest, TheFirstTapReplacesTheStartScreenWithTheHudAndStartsTheRunOnce) {
    StartHud();
    ShowStartScreen();
    ASSERT_EQ(ShownScreens(), std::vector<std::string>{"LevelStartScreen"});
    EXPECT_TRUE(Press(hud_buttons::kStartTapArea));
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{"HudScreen"});
    EXPECT_EQ(firstTaps_, 1);
    // The area has gone with its screen, and a tap that still reached it would count for nothing.
    EXPECT_FALSE(Press(hud_buttons::kStartTapArea));
    // Calls the handler directly, past the press that can no longer land, to show that the screen
    // itself counts only one tap.
    Panels().GetScreen<LevelStartScreen>()->OnStartScreenTap();
    EXPECT_EQ(firstTaps_, 1);
}

TEST_F(HudStartScreenTest, TheSettingsButtonOpensSettingsOverTheStartScreenAndOkClosesThem) {
    StartHud();
    ShowStartScreen();
    EXPECT_TRUE(Press(hud_buttons::kSettings));
    EXPECT_EQ(ShownScreens(), (std::vector<std::string>{"LevelStartScreen", "SettingsScreen"}));
    // Opening and closing settings must not start the run, although the tap area lies on the same
    // start screen.
    EXPECT_EQ(firstTaps_, 0);
    EXPECT_TRUE(Press(hud_buttons::kSettingsClose));
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{"LevelStartScreen"});
    EXPECT_EQ(firstTaps_, 0);
}

TEST_F(HudStartScreenTest, TheLevelLabelAddsItsOffsetToTheStoredLevel) {
    struct Case {
        int level;
        int offset;
        const char* text;
    };
    const Case cases[] = {{7, 0, "LEVEL 7"}, {7, 1, "LEVEL 8"}, {1, 0, "LEVEL 1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StartHud({.level = c.level});
        engine::ui::Text& label = TextIn("HudScreen", "Level");
        // The offset is set while the screen is still hidden, so the text made on showing already
        // includes it: 7 stored with offset 1 reads LEVEL 8.
        label.GetComponent<LevelCounter>()->Offset = c.offset;
        Panels().ShowScreen<HudScreen>(0.0f);
        Frame();
        EXPECT_EQ(label.text, c.text);
    }
}

TEST_F(HudStartScreenTest, MoneyLabelsFollowTheWalletAndTheLevelsMoney) {
    StartHud({.money = 40});
    Panels().ShowScreen<HudScreen>(0.0f);
    Frame();
    engine::ui::Text& wallet = TextIn("HudScreen", "Amount");
    engine::ui::Text& earned = TextIn("HudScreen", "LevelAmount");
    EXPECT_EQ(wallet.text, "40");
    EXPECT_EQ(earned.text, "") << "no gain yet: nothing to show";
    struct Case {
        int change;
        int levelMoney;
        const char* wallet;
        const char* earned;
    };
    // The steps build on each other: change is added to the wallet, 40 + 25 = 65, 65 - 65 = 0, 0 +
    // 7 = 7. levelMoney replaces the earlier value, and zero leaves the label empty.
    const Case cases[] = {{25, 10, "65", "+10"}, {-65, 30, "0", "+30"}, {7, 0, "7", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wallet);
        Save().SetMoney(c.change);
        Save().moneyAmountReceived.SetValue(c.levelMoney);
        Frame();
        EXPECT_EQ(wallet.text, c.wallet);
        EXPECT_EQ(earned.text, c.earned);
    }
}

TEST_F(HudStartScreenTest, TheElementBoostReadsAsAShareOfAWholeElement) {
    StartHud();
    engine::GameObject& object = world_->CreateObject("Boost");
    object.AddComponent<engine::ui::RectTransform>();
    auto& label = object.AddComponent<engine::ui::Text>();
    auto& boost = object.AddComponent<ElementCurrency>();
    // The component reaches its label through this binding, so it has to be made before SetAmount.
    boost.currencyAmount.Bind(object);
    struct Case {
        int received;
        int total;
        const char* text;
    };
    // 1 of 2 is 50 percent. A total of zero must give +0% without dividing by it.
    const Case cases[] = {{25, 100, "+25%"}, {1, 2, "+50%"}, {3, 0, "+0%"}};
    for (const Case& c : cases) {
        boost.SetAmount(c.received, c.total);
        EXPECT_EQ(label.text, c.text);
    }
}

TEST_F(HudStartScreenTest, HidingHudKindsCountsAndNeverGoesBelowZero) {
    StartHud();
    HudManager::ResetBlocks();
    engine::GameObject& menu = world_->CreateObject("MenuHud");
    menu.AddComponent<HudManager>().hudType = HudManager::EHudType::Menu;
    engine::GameObject& play = world_->CreateObject("PlayHud");
    play.AddComponent<HudManager>().hudType = HudManager::EHudType::GamePlay;
    engine::GameObject& always = world_->CreateObject("AlwaysHud");
    // Keeps its default hudType and is expected to stay shown at every step, even while All is
    // hidden.
    always.AddComponent<HudManager>();

    struct Step {
        HudManager::EHudType type;
        bool show;
        bool menuShown;
        bool playShown;
    };
    using T = HudManager::EHudType;
    // Two hides need two shows: after the first show one block is left and both stay hidden. The
    // fifth step is a show too many; had it taken the count to -1, the single hide of Menu that
    // follows could be cancelled out. That hide leaves GamePlay shown.
    const Step steps[] = {
        {T::All, false, false, false}, {T::All, false, false, false}, {T::All, true, false, false},
        {T::All, true, true, true},    {T::All, true, true, true},    {T::Menu, false, false, true},
        {T::Menu, true, true, true},
    };
    for (const Step& s : steps) {
        HudManager::SetActive(s.type, s.show);
        EXPECT_EQ(menu.activeSelf(), s.menuShown);
        EXPECT_EQ(play.activeSelf(), s.playShown);
        EXPECT_TRUE(always.activeSelf());
    }
    // The counts outlive this test's world, so a leftover block would hide groups in later tests.
    HudManager::ResetBlocks();
}

}  // namespace
}  // namespace game::testing
