/*
 * Plays the win screen through its buttons and checks where the money, the element pieces and the
 * flow end up. Win starts the game with a chosen advert outcome, seeds the save and brings up the
 * screen; the tests then press buttons, let time pass for adverts and bars, and compare the
 * wallet, the shown screens and events_. Money waits in moneyAmountReceived until the screen is
 * left, and leaving it is seen as a "continue" event unless a new element screen comes first. The
 * last test builds a Result panel by hand instead.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/ui/inventory_progress_bar.h"
#include "game/ui/result.h"
#include "result_screens_fixture.h"

namespace game::testing {
namespace {

// Used by Win unless a test passes its own configuration, which replaces this text as a whole.
constexpr const char* kChestsOff = R"({"isChestsAvailable": 0})";

// The table tests call Win once per case and compare events_ as a whole, so they rely on Start
// leaving no events from the case before.
class WinScreenTest : public ResultScreensTest {
protected:
    // A won level at the given level number with 40 coins to take and an element bar of
    // 0.5 -> 0.75; the win screen is shown.
    void Win(engine::AdvertPolicy adverts, int level,
             std::optional<ProgressBarInfo> element = ProgressBarInfo{0.5f, 0.75f, "symbol:e0"},
             const char* remote = kChestsOff) {
        // Start comes first, since the save and the level money set below belong to the game it
        // brings up.
        Start({.adverts = adverts, .remote = remote});
        Save().level.SetValue(level);
        SetLevelMoney(40);
        // Read before the screen is shown, so WalletGain counts just what this win pays out.
        walletBefore_ = Save().GetMoney();
        Panels().ShowCompletedSequence(true, false, element, std::nullopt);
        Seconds(0.6f);
        // The screen needs the wait above to appear. A failed ASSERT returns from Win alone, and
        // it can be used here because Win returns void.
        ASSERT_EQ(ShownScreens(), std::vector<std::string>{"WinScreen"});
    }
    int WalletGain() const { return Save().GetMoney() - walletBefore_; }

    int walletBefore_ = 0;
};

// A watched advert turns the 40 coins into 3 × 40 = 120. A cancelled one pays the plain 40 and is
// reported once, while an unavailable one cannot be pressed and leaves the player to use Continue.
TEST_F(WinScreenTest, TheMultiplyAdvertTriplesOnlyWhenWatchedAndTheFlowGoesOnEitherWay) {
    struct Case {
        engine::AdvertPolicy adverts;
        bool pressable;
        int walletGain;
        std::size_t cancelledReports;
    };
    const Case cases[] = {
        {engine::AdvertPolicy::Watch, true, 120, 0},
        {engine::AdvertPolicy::Cancel, true, 40, 1},
        {engine::AdvertPolicy::Unavailable, false, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.adverts));
        Win(c.adverts, 1);  // at the boost's minimum level only the multiply button is offered
        EXPECT_FALSE(IsShown(result_buttons::kWinBoost));
        EXPECT_EQ(static_cast<bool>(Press(result_buttons::kWinMultiply)), c.pressable);
        Seconds(1.0f);
        // With no advert to play nothing is paid until Continue is pressed; in the other two cases
        // the screen goes on by itself when the advert ends.
        if (!c.pressable) {
            EXPECT_EQ(WalletGain(), 0);
            EXPECT_TRUE(Press(result_buttons::kWinContinue));
        }
        EXPECT_EQ(events_, std::vector<std::string>{"continue"});
        EXPECT_EQ(WalletGain(), c.walletGain);
        // The waiting amount must be emptied once it is in the wallet, or it could be paid a
        // second time.
        EXPECT_EQ(Save().moneyAmountReceived.Value(), 0);
        const auto cancelled = AnalyticsLines("rewarded_cancelled");
        ASSERT_EQ(cancelled.size(), c.cancelledReports);
        if (!cancelled.empty()) {
            EXPECT_EQ(cancelled[0]["value"], "ad_rewarded_multiplymoney");
        }
    }
}

// The boost needs a level above 1 and an element bar that ends below 1.0. Only the second case has
// both: the first fails on the level, the third on the full bar and the last has no element.
TEST_F(WinScreenTest, TheBoostIsOfferedAboveItsMinimumLevelForAnElementNotYetComplete) {
    struct Case {
        int level;
        std::optional<ProgressBarInfo> element;
        bool boostShown;
    };
    const Case cases[] = {
        {1, ProgressBarInfo{0.5f, 0.75f, "symbol:e0"}, false},
        {2, ProgressBarInfo{0.5f, 0.75f, "symbol:e0"}, true},
        {2, ProgressBarInfo{0.75f, 1.0f, "", true}, false},
        {2, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Win(engine::AdvertPolicy::Watch, c.level, c.element);
        EXPECT_EQ(IsShown(result_buttons::kWinBoost), c.boostShown);
        EXPECT_TRUE(IsShown(result_buttons::kWinMultiply));
    }
}

// Without isNewSkinBarAvailable in the configuration the element gets its own bar, and with the
// flag at 0 it moves to the single bar. Both texts repeat the chest flag because they replace
// kChestsOff.
TEST_F(WinScreenTest, TheElementGoesOnOneBarOrBesideTheSkinBarByTheRemoteFlag) {
    struct Case {
        const char* remote;
        bool elementBar, oneBar;
    };
    for (const Case& c :
         {Case{R"({"isChestsAvailable": 0})", true, false},
          Case{R"({"isChestsAvailable": 0, "isNewSkinBarAvailable": 0})", false, true}}) {
        SCOPED_TRACE(c.remote);
        Win(engine::AdvertPolicy::Watch, 1, ProgressBarInfo{0.5f, 0.75f, "symbol:e0"}, c.remote);
        EXPECT_EQ(IsShown("ElementBar"), c.elementBar);
        EXPECT_EQ(IsShown("OneBar"), c.oneBar);
        EXPECT_FALSE(IsShown("SkinBar"));  // no skin record
        const engine::ui::Text* percent =
            Find<InventoryProgressBar>(c.oneBar ? "OneBar" : "ElementBar")->itemBarText.get();
        ASSERT_NE(percent, nullptr);
        // The bar starts from the first value, 0.5, shown without a percent sign; the sign is
        // there once it has reached 0.75.
        EXPECT_EQ(percent->text, "50");
        Seconds(1.5f);
        EXPECT_EQ(percent->text, "75%");
    }
}

// At level 2 the boost is still on offer after the multiply, so the screen must not close by
// itself as it does at level 1.
TEST_F(WinScreenTest, MultiplyingWhileTheBoostIsOfferedLeavesTheScreenOpen) {
    Win(engine::AdvertPolicy::Watch, 2);
    EXPECT_TRUE(Press(result_buttons::kWinMultiply));
    Seconds(1.0f);
    EXPECT_TRUE(events_.empty());
    // The tripled 40 waits here until Continue moves it to the wallet.
    EXPECT_EQ(Save().moneyAmountReceived.Value(), 120);
    EXPECT_FALSE(IsShown(result_buttons::kWinMultiply));
    EXPECT_TRUE(IsShown(result_buttons::kWinBoost));
    EXPECT_TRUE(Press(result_buttons::kWinContinue));
    EXPECT_EQ(WalletGain(), 120);
    EXPECT_EQ(events_, std::vector<std::string>{"continue"});
}

// The watched boost fills the element, which empties the piece counter and adds a second element
// to the inventory. The cancelled one leaves the 90 pieces and the single element as they were.
TEST_F(WinScreenTest, ABoostThatCompletesTheElementGrantsItAndQueuesTheNewElementScreen) {
    struct Case {
        engine::AdvertPolicy adverts;
        int piecesAfter;
        bool newElementScreen;
    };
    for (const Case& c : {Case{engine::AdvertPolicy::Watch, 0, true},
                          Case{engine::AdvertPolicy::Cancel, 90, false}}) {
        SCOPED_TRACE(static_cast<int>(c.adverts));
        Win(c.adverts, 2, ProgressBarInfo{0.65f, 0.9f, "symbol:e0"});
        // Set after Win, because Win starts the game first, and in step with the 0.9 at which the
        // bar ends.
        Save().currentElement.SetValue(90);
        EXPECT_TRUE(Press(result_buttons::kWinBoost));
        Seconds(1.0f);
        EXPECT_EQ(Save().currentElement.Value(), c.piecesAfter);
        EXPECT_EQ(InventoryManager::Instance().GetInventoryByType(ItemType::Elements).size(),
                  c.newElementScreen ? 2u : 1u);
        // The boost can be tried once: its button goes away after a cancelled advert too.
        EXPECT_FALSE(IsShown(result_buttons::kWinBoost));
        // The new element screen is queued, not opened over the win screen. It appears after the
        // multiply below has closed this one, and holds back the "continue" event while it is
        // shown.
        EXPECT_EQ(ShownScreens(), std::vector<std::string>{"WinScreen"});
        EXPECT_TRUE(Press(result_buttons::kWinMultiply));
        Seconds(1.0f);
        if (c.newElementScreen) {
            EXPECT_EQ(ShownScreens(), std::vector<std::string>{"NewElementScreen"});
            EXPECT_TRUE(events_.empty());
        } else {
            EXPECT_EQ(events_, std::vector<std::string>{"continue"});
        }
    }
}

TEST_F(WinScreenTest, AContinuePressedWhileAnAdvertPlaysIsIgnoredSoTheMoneyIsCreditedOnce) {
    Win(engine::AdvertPolicy::Watch, 1);
    EXPECT_TRUE(Press(result_buttons::kWinMultiply));
    // No time passes between the two presses, so the advert is still playing. The button does take
    // the press, hence the true result; that it is ignored shows in the empty event list.
    EXPECT_TRUE(Press(result_buttons::kWinContinue));
    EXPECT_TRUE(events_.empty());
    Seconds(1.0f);
    // 120 is one payment of the tripled amount; a further payment of the plain 40 would make it
    // 160.
    EXPECT_EQ(WalletGain(), 120);
    EXPECT_EQ(events_, std::vector<std::string>{"continue"});
}

TEST_F(WinScreenTest, ABoostAfterTheMultiplyContinuesByItselfOnceTheReplayedBarWasSeen) {
    Win(engine::AdvertPolicy::Watch, 2);
    EXPECT_TRUE(Press(result_buttons::kWinMultiply));
    Seconds(1.0f);
    EXPECT_TRUE(Press(result_buttons::kWinBoost));
    Seconds(1.0f);
    // With both adverts used there is nothing left to choose, so Continue is hidden and the screen
    // leaves by itself. It is still open one second after the press, while the bar replays, and
    // has gone 1.5 seconds later.
    EXPECT_FALSE(IsShown(result_buttons::kWinContinue));
    EXPECT_TRUE(events_.empty());
    Seconds(1.5f);
    EXPECT_EQ(events_, std::vector<std::string>{"continue"});
    EXPECT_EQ(WalletGain(), 120);
    // Win does not set this counter, so the 25 pieces come from the boost.
    EXPECT_EQ(Save().currentElement.Value(), 25);
}

TEST_F(WinScreenTest, TheOnePanelResultShowsItsBarOnlyOnceInitiatedAndSwitchesItsHeader) {
    Start();
    engine::GameObject& root = world_->CreateObject("Result");
    // Kept inactive while the children are made and bound, so the panel finds its references in
    // place when it is switched on.
    root.SetActive(false);
    auto make = [&](const char* name) -> engine::GameObject& {
        return world_->CreateObject(name, &root.transform());
    };
    engine::GameObject& bar = make("Bar");
    engine::GameObject& keys = make("Keys");
    engine::GameObject& winHeader = make("WinHeader");
    engine::GameObject& loseHeader = make("LoseHeader");
    auto& fill = make("ResultFill").AddComponent<engine::ui::Image>();
    auto& text = make("ResultText").AddComponent<engine::ui::Text>();
    auto& iconA = make("IconA").AddComponent<engine::ui::Image>();
    auto& iconB = make("IconB").AddComponent<engine::ui::Image>();
    auto& header = make("Header").AddComponent<StateSwitcher>();
    header.objects.resize(2);
    // The order matters: state 0 shows the win header and state 1 the lose header, as the loop at
    // the end checks.
    header.objects[0].stateObjects.emplace_back().Bind(winHeader);
    header.objects[1].stateObjects.emplace_back().Bind(loseHeader);
    auto& result = root.AddComponent<Result>();
    result.elementBar.Bind(bar);
    result.keysPanel.Bind(keys);
    result.itemIcons.resize(2);
    result.itemIcons[0].Bind(iconA.gameObject());
    result.itemIcons[1].Bind(iconB.gameObject());
    result.itemBar.Bind(fill.gameObject());
    result.itemBarText.Bind(text.gameObject());
    result.headerSwitcher.Bind(header.gameObject());
    root.SetActive(true);
    // Activation alone must leave the bar and the keys hidden, since there are no values to show
    // before Initiate.
    EXPECT_FALSE(bar.activeSelf());
    EXPECT_FALSE(keys.activeSelf());

    // The text jumps to the start value, 0.25 as "25", and reads "50%" when the fill has arrived
    // at 0.5. Both icons get the same sprite.
    result.Initiate(0.25f, 0.5f, "symbol:F");
    EXPECT_TRUE(bar.activeSelf());
    EXPECT_TRUE(keys.activeSelf());
    EXPECT_EQ(iconA.sprite, "symbol:F");
    EXPECT_EQ(iconB.sprite, "symbol:F");
    EXPECT_EQ(text.text, "25");
    Seconds(1.5f);
    EXPECT_EQ(text.text, "50%");
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.5f);

    // Both states are set in turn on one panel, so each call must also hide the header it does not
    // want.
    for (const bool isWin : {false, true}) {
        result.SetHeaderState(isWin);
        EXPECT_EQ(winHeader.activeSelf(), isWin);
        EXPECT_EQ(loseHeader.activeSelf(), !isWin);
    }
}

}  // namespace
}  // namespace game::testing
