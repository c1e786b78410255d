/*
 * Plays the chest game through its buttons, from the win screen to the way out, and checks what
 * the screens show against what is saved. OpenChestGame starts a won level with its keys and
 * presses on to the ChestScreen; the tests then tap chests, let adverts run and compare the
 * screen's state with ChestsManager's key count and the save. Time moves only when a test calls
 * for it with Seconds, so a wait has to come before a press or check that depends on an animation
 * or an advert.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/chests_manager.h"
#include "game/ui/chest_screen.h"
#include "game/ui/keys_panel.h"
#include "game/ui/win_screen.h"
#include "result_screens_fixture.h"
#include "tests/support/chests_remote.h"

namespace game::testing {
namespace {

using ChestState = ChestScreen::ChestGameState;

// Five chests: the best prize, a hat, first and four of money.
std::string FiveChestsRemote() {
    // One entry makes one chest. Five chests against three keys a set mean that a second set is
    // needed and isn't used up.
    return testing_support::ChestsRemote(
        R"({"chestGenerationData":[{"rewardType":2,"initialWeight":1,"isBest":true},)"
        R"({"rewardType":1,"initialWeight":10,"count":50},)"
        R"({"rewardType":1,"initialWeight":10,"count":60},)"
        R"({"rewardType":1,"initialWeight":10,"count":70},)"
        R"({"rewardType":1,"initialWeight":10,"count":80}]})");
}

class ChestGameTest : public ResultScreensTest {
protected:
    // A won level with a full set of keys, played up to the chests.
    ChestScreen& OpenChestGame(Setup setup = {}) {
        // A setup still holding the default "{}" gets the shipped chest table; a test that brings
        // its own table keeps it.
        if (setup.remote == "{}")
            setup.remote = testing_support::ShippedChestsRemote(SHIPPED_ASSETS);
        setup.rewardScreens = true;
        setup.chestGame = true;
        Start(setup);
        Panels().ShowCompletedSequence(true, false, std::nullopt, std::nullopt);
        Seconds(0.6f);
        EXPECT_TRUE(Press(result_buttons::kWinContinue));
        EXPECT_EQ(ShownScreens(), std::vector<std::string>{"ChestReadyScreen"});
        EXPECT_TRUE(Press(result_buttons::kChestOpen));
        EXPECT_EQ(ShownScreens(), std::vector<std::string>{"ChestScreen"});
        return *Find<ChestScreen>("ChestScreen");
    }
    ChestCell& Chest(int index) { return *Find<ChestCell>(result_buttons::ChestCell(index)); }
    ::testing::AssertionResult Tap(int index) {
        // Success means that the press landed, not that the chest opened: with no keys left,
        // tapping a closed chest still succeeds.
        return Press(result_buttons::ChestCell(index).c_str());
    }
    static int Keys() { return ChestsManager::Instance()->KeysCount(); }
    // An unset link counts as not shown, and so does an active object under an inactive parent.
    static bool IsShownRoot(const engine::assets::Link<engine::GameObject>& root) {
        return root && root->activeInHierarchy();
    }
    // Which buttons and hints the screen offers now.
    std::vector<bool> Offered() {
        return {IsShown("TapToOpen"), IsShown(result_buttons::kChestAddKeys),
                IsShown(result_buttons::kChestNoThanks), IsShown(result_buttons::kChestContinue)};
    }
};

TEST_F(ChestGameTest, EachStateOffersExactlyItsButtons) {
    struct Case {
        ChestState state;
        std::vector<bool> offered;  // hint, add keys, no thanks, continue
    };
    ChestScreen& screen = OpenChestGame();
    EXPECT_EQ(screen.Chests().size(), 9u);
    // Active comes last, so the hint has to return and the buttons have to go again after the two
    // states that hide and show them.
    for (const Case& c : {Case{ChestState::AddKeys, {false, true, true, false}},
                          Case{ChestState::Finished, {false, false, false, true}},
                          Case{ChestState::Active, {true, false, false, false}}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        screen.SetState(c.state);
        EXPECT_EQ(Offered(), c.offered);
    }
}

TEST_F(ChestGameTest, TheFirstTwoGamesGiveTheBestPrizeThirdWhicheverChestsAreTapped) {
    struct Case {
        int guaranteedBefore;
        std::vector<int> taps;
    };
    const Case cases[] = {{0, {0, 1, 2}}, {0, {8, 4, 0}}, {1, {2, 7, 5}}, {1, {6, 3, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taps.front());
        ChestScreen& screen = OpenChestGame();
        Save().guaranteedChestRewardsReceived.SetValue(c.guaranteedBefore);
        // Read once the chest game is open, so that money paid out earlier doesn't count towards
        // the chests.
        const int before = Save().GetMoney();
        int money = 0;
        for (size_t i = 0; i < c.taps.size(); ++i) {
            ASSERT_TRUE(Tap(c.taps[i]));
            ChestCell& opened = Chest(c.taps[i]);
            EXPECT_TRUE(opened.IsOpened());
            EXPECT_TRUE(IsShownRoot(opened.chesOpeningRoot));
            const bool isLast = i + 1 == c.taps.size();
            EXPECT_EQ(IsShownRoot(opened.hatRoot), isLast);
            EXPECT_EQ(IsShownRoot(opened.moneyRoot), !isLast);
            // Adds up the amounts written on the chests, which ties the text to the save: chests
            // showing 50 and 60 must raise the saved money by 110.
            if (!isLast) money += std::stoi(opened.moneyText->text);
        }
        EXPECT_EQ(Save().GetMoney() - before, money);
        EXPECT_EQ(Save().guaranteedChestRewardsReceived.Value(), c.guaranteedBefore + 1);
        EXPECT_TRUE(IsShownRoot(screen.bestPrize->checkRoot)) << "the best prize is won";
        // The hat is owned and worn at once.
        const auto hat = SavedItem("h0");
        ASSERT_TRUE(hat.has_value());
        EXPECT_TRUE(hat->isSelected);
        // Three keys and three taps leave 0, both in the manager and in the save. Since closed
        // chests remain, the screen goes on to offer more keys and doesn't finish.
        EXPECT_EQ(Keys(), 0);
        EXPECT_EQ(Save().keysCount.Value(), 0);
        EXPECT_EQ(screen.state(), ChestState::AddKeys);
    }
}

TEST_F(ChestGameTest, OneBoughtSetOfKeysOpensAllFiveChests) {
    ChestScreen& screen = OpenChestGame({.remote = FiveChestsRemote()});
    ASSERT_EQ(screen.Chests().size(), 5u);
    EXPECT_EQ(screen.addKeysText->text, "+3");
    for (int chest = 0; chest < 3; ++chest) ASSERT_TRUE(Tap(chest));
    EXPECT_EQ(screen.state(), ChestState::AddKeys);
    // Out of keys, a closed chest stays closed; an opened one gives nothing again.
    ASSERT_TRUE(Tap(3));
    EXPECT_FALSE(Chest(3).IsOpened());
    Seconds(0.3f);  // the button asks for its advert
    ASSERT_TRUE(Press(result_buttons::kChestAddKeys));
    Seconds(0.6f);
    // The advert's set is added to an empty count, 0 + 3 = 3, and reaches the save at once.
    EXPECT_EQ(Keys(), 3);
    EXPECT_EQ(Save().keysCount.Value(), 3);
    EXPECT_EQ(screen.state(), ChestState::Active);
    EXPECT_EQ(Offered(), (std::vector<bool>{true, false, false, false}));
    const int money = Save().GetMoney();
    ASSERT_TRUE(Tap(0));
    EXPECT_EQ(Keys(), 3) << "an opened chest takes no key";
    EXPECT_EQ(Save().GetMoney(), money);
    // Three keys meet two closed chests, so 3 - 2 = 1 is left over. The state becomes Finished
    // because no closed chest remains, even though a key does.
    ASSERT_TRUE(Tap(3));
    ASSERT_TRUE(Tap(4));
    EXPECT_EQ(screen.state(), ChestState::Finished);
    EXPECT_EQ(Keys(), 1);
    EXPECT_EQ(Offered(), (std::vector<bool>{false, false, false, true}));
    ASSERT_TRUE(Press(result_buttons::kChestContinue));
    EXPECT_EQ(events_, std::vector<std::string>{"continue"});
}

TEST_F(ChestGameTest, AnAdvertClosedEarlyLeavesTheKeysSpent) {
    ChestScreen& screen = OpenChestGame({.adverts = engine::AdvertPolicy::Cancel});
    for (int chest = 0; chest < 3; ++chest) ASSERT_TRUE(Tap(chest));
    Seconds(0.3f);
    ASSERT_TRUE(Press(result_buttons::kChestAddKeys));
    Seconds(0.6f);
    // A cancelled advert grants nothing, and the offer stays open: the other button still leads
    // out of the level.
    EXPECT_EQ(Keys(), 0);
    EXPECT_EQ(screen.state(), ChestState::AddKeys);
    ASSERT_TRUE(Press(result_buttons::kChestNoThanks));
    EXPECT_EQ(events_, std::vector<std::string>{"continue"});
}

// The three keys bought raise the best prize by the advert's step, each chest by a key's.
TEST_F(ChestGameTest, AfterTheGuaranteeChestsAndAdvertsRaiseTheBestPrize) {
    OpenChestGame();
    // Set once the game is open but before the first tap: with two guaranteed games behind it, the
    // draws go by weight.
    Save().guaranteedChestRewardsReceived.SetValue(2);
    // Looks among the chests not yet drawn. A best prize that has been drawn is no longer there,
    // and the -1 then fails the checks.
    const auto bestWeight = [] {
        for (const ChestGenerationData& c : ChestsManager::Instance()->ChestGenerationLeft()) {
            if (c.isBest) return c.initialWeight;
        }
        return -1;
    };
    // The default best prize weighs 1 against 56: drawn early, it leaves nothing to watch.
    world_->random().Seed(3);
    // The weight goes from 1 to 2, 3 and 4 over the three taps, and the advert adds 2 to make 6.
    // This holds while the fixed seed keeps the best prize out of these draws; a change in how
    // random numbers are used can call for another seed.
    ASSERT_TRUE(Tap(0));
    ASSERT_EQ(bestWeight(), 2);
    ASSERT_TRUE(Tap(1));
    ASSERT_TRUE(Tap(2));
    ASSERT_EQ(bestWeight(), 4);
    Seconds(0.3f);
    ASSERT_TRUE(Press(result_buttons::kChestAddKeys));
    Seconds(0.6f);
    EXPECT_EQ(bestWeight(), 6);
}

// The filled keys' scales: 1 for a key shown, 0 for an empty place.
std::vector<float> FilledKeys(KeysPanel& keys) {
    std::vector<float> shown;
    for (auto* key : keys.gameObject().GetComponentsInChildren<engine::ui::Image>(true)) {
        if (key->gameObject().name() == "Filled") shown.push_back(key->transform().localScale().x);
    }
    return shown;
}

TEST_F(ChestGameTest, TheWinScreenShowsTheKeysHeld) {
    Start({.remote = testing_support::ShippedChestsRemote(SHIPPED_ASSETS), .rewardScreens = true});
    // Set before the win is shown, so the panel comes up with two filled places and an empty
    // third.
    ChestsManager::Instance()->SetKeysCount(2);
    Panels().ShowCompletedSequence(true, false, std::nullopt, std::nullopt);
    Seconds(0.6f);
    KeysPanel& keys = *Find<WinScreen>("WinScreen")->keysPanel.get();
    EXPECT_EQ(FilledKeys(keys), (std::vector<float>{1.0f, 1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(keys.canvasGroup->alpha, 1.0f);
    EXPECT_FLOAT_EQ(keys.transform().localScale().x, 1.0f);
    // Two keys are no chest game: the win leads straight out of the level.
    ASSERT_TRUE(Press(result_buttons::kWinContinue));
    EXPECT_EQ(events_, std::vector<std::string>{"continue"});
}

TEST_F(ChestGameTest, APickedKeyPopsTheRowAndAFullRowPopsAgain) {
    KeysPanel& keys = *OpenChestGame().keysPanel.get();
    const auto scales = [&keys] { return FilledKeys(keys); };
    EXPECT_EQ(scales(), (std::vector<float>{1.0f, 1.0f, 1.0f}));
    // With more keys than places the row doesn't grow: the first two stay at full size, and the
    // third starts again from 0 while the panel fades in from 0.
    ChestsManager::Instance()->SetKeysCount(4);  // a key more than the row holds
    EXPECT_TRUE(keys.isAnimating());
    EXPECT_EQ(scales(), (std::vector<float>{1.0f, 1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(keys.canvasGroup->alpha, 0.0f);
    // By 0.8 s the panel is fully visible and the third key has grown; the check on it leaves room
    // for rounding in the animated scale. After 2 s more the row has put itself away, with both
    // alpha and scale back at 0.
    Seconds(0.8f);
    EXPECT_FLOAT_EQ(keys.canvasGroup->alpha, 1.0f);
    EXPECT_NEAR(scales()[2], 1.0f, 1e-3f);
    Seconds(2.0f);
    EXPECT_FALSE(keys.isAnimating());
    EXPECT_FLOAT_EQ(keys.canvasGroup->alpha, 0.0f);
    EXPECT_FLOAT_EQ(keys.transform().localScale().x, 0.0f);
}

}  // namespace
}  // namespace game::testing
