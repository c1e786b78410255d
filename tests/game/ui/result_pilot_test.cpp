/*
 * Lets the pilot play the screens after a level by itself and checks what the player ends up with.
 * Play asks the pilot for a button, presses it or waits a frame, and stops at the first bus event
 * the fixture records. The tests run this loop over wins, the chest game, lost fights, the revive
 * offer and the reward screens, varying how adverts end and whether the pilot may try them.
 * Wallet, inventory, keys and analytics are read afterwards, so a case fails on a wrong outcome as
 * well as on a level that is not left.
 */
#include <gtest/gtest.h>

#include "game/ui/chest_screen.h"
#include "game/ui/result_screens_pilot.h"
#include "result_screens_fixture.h"
#include "tests/support/chests_remote.h"

namespace game::testing {
namespace {

class ResultPilotTest : public ResultScreensTest {
protected:
    // Presses what the pilot names until the level is left or the revive answered.
    void Play(bool tryAdverts) {
        // The bound counts turns, not frames: a waiting turn is one frame and a press runs three.
        // Waiting alone would give up after 15 seconds, and the caller's check of events_ then
        // fails.
        for (int frame = 0; frame < 900 && events_.empty(); ++frame) {
            const std::string button = result_pilot::NextButton(*world_, tryAdverts);
            if (button.empty()) {
                Frame();
            } else {
                // A failed press returns from Play only; the calling test goes on to its own
                // checks.
                ASSERT_TRUE(Press(button.c_str()));
            }
        }
    }
};

// Shared by the won and the lost level; the lost one leaves elementPieces at 0 and does not check
// it.
struct Outcome {
    engine::AdvertPolicy adverts;
    bool tryAdverts;
    int walletGain;
    int elementPieces;
    std::size_t cancelledReports;
};

TEST_F(ResultPilotTest, AWinIsPlayedThroughWithTheAdvertsTheServiceAllows) {
    // A watched advert triples the level's 40 to 120, and another brings the 25 pieces. Cancelling
    // leaves the plain 40 and two reports, one for each advert. An unavailable advert, or a pilot
    // told not to try, gives the same 40 with no report.
    const Outcome outcomes[] = {
        {engine::AdvertPolicy::Watch, true, 120, 25, 0},
        {engine::AdvertPolicy::Cancel, true, 40, 0, 2},
        {engine::AdvertPolicy::Unavailable, true, 40, 0, 0},
        {engine::AdvertPolicy::Watch, false, 40, 0, 0},
    };
    for (const Outcome& o : outcomes) {
        SCOPED_TRACE(std::to_string(static_cast<int>(o.adverts)) + std::to_string(o.tryAdverts));
        Start({.adverts = o.adverts, .remote = R"({"isChestsAvailable": 0})"});
        Save().level.SetValue(2);
        SetLevelMoney(40);
        // Taken before the sequence, so the check measures what this level credited, whatever the
        // wallet held.
        const int before = Save().GetMoney();
        Panels().ShowCompletedSequence(true, false, ProgressBarInfo{0.0f, 0.25f, "symbol:e0"},
                                       std::nullopt);
        Play(o.tryAdverts);
        EXPECT_EQ(events_, std::vector<std::string>{"continue"});
        EXPECT_EQ(Save().GetMoney() - before, o.walletGain);
        EXPECT_EQ(Save().currentElement.Value(), o.elementPieces);
        EXPECT_EQ(AnalyticsLines("rewarded_cancelled").size(), o.cancelledReports);
        // The win screen stays up while the level goes, but there is nothing more to press.
        EXPECT_EQ(ShownScreens(), std::vector<std::string>{"WinScreen"});
        // The pilot has to name nothing once the level is being left, although the win screen and
        // its buttons are still up; otherwise a caller looping on it would press again.
        EXPECT_EQ(result_pilot::NextButton(*world_, o.tryAdverts), "");
    }
}

// With a full set of keys the pilot opens chests while keys last, buys more while adverts are
// watched, and goes on once no chest is left or no advert comes.
TEST_F(ResultPilotTest, TheChestGameIsPlayedUntilTheKeysOrTheChestsRunOut) {
    struct Case {
        engine::AdvertPolicy adverts;
        bool tryAdverts;
        int opened;
        ChestScreen::ChestGameState last;
    };
    // The first set of keys opens three chests. Going on to all nine takes keys from watched
    // adverts, so the other two cases stop at three with the game still asking for keys.
    const Case cases[] = {
        {engine::AdvertPolicy::Watch, true, 9, ChestScreen::ChestGameState::Finished},
        {engine::AdvertPolicy::Cancel, true, 3, ChestScreen::ChestGameState::AddKeys},
        {engine::AdvertPolicy::Watch, false, 3, ChestScreen::ChestGameState::AddKeys},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.adverts)) + std::to_string(c.tryAdverts));
        Start({.adverts = c.adverts,
               .remote = testing_support::ShippedChestsRemote(SHIPPED_ASSETS),
               .chestGame = true,
               .rewardScreens = true});
        Panels().ShowCompletedSequence(true, false, std::nullopt, std::nullopt);
        Play(c.tryAdverts);
        EXPECT_EQ(events_, std::vector<std::string>{"continue"});
        const ChestScreen& chests = *Find<ChestScreen>("ChestScreen");
        int opened = 0;
        // IsOpened adds 1 for an opened chest and 0 for a closed one.
        for (const ChestCell* chest : chests.Chests()) opened += chest->IsOpened();
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(chests.state(), c.last);
        // No key is left over, whether the game ended for want of chests or of keys.
        EXPECT_EQ(Save().keysCount.Value(), 0);
    }
}

TEST_F(ResultPilotTest, ALostFightIsRestartedWithTheMoneyTheAdvertEarned) {
    // The lost fight offers a single advert, hence one cancelled report where the win has two.
    const Outcome outcomes[] = {
        {engine::AdvertPolicy::Watch, true, 120, 0, 0},
        {engine::AdvertPolicy::Cancel, true, 40, 0, 1},
        {engine::AdvertPolicy::Unavailable, true, 40, 0, 0},
    };
    for (const Outcome& o : outcomes) {
        SCOPED_TRACE(static_cast<int>(o.adverts));
        Start({.adverts = o.adverts});
        SetLevelMoney(40);
        const int before = Save().GetMoney();
        Panels().ShowCompletedSequence(false, false, std::nullopt, std::nullopt);
        Play(o.tryAdverts);
        EXPECT_EQ(events_, std::vector<std::string>{"restart"});
        EXPECT_EQ(Save().GetMoney() - before, o.walletGain);
        EXPECT_EQ(AnalyticsLines("rewarded_cancelled").size(), o.cancelledReports);
    }
}

TEST_F(ResultPilotTest, TheReviveIsTakenOnlyWhenTheAdvertIsWatched) {
    struct Case {
        engine::AdvertPolicy adverts;
        const char* answer;
    };
    for (const Case& c : {Case{engine::AdvertPolicy::Watch, "revived"},
                          Case{engine::AdvertPolicy::Cancel, "declined"},
                          Case{engine::AdvertPolicy::Unavailable, "declined"}}) {
        SCOPED_TRACE(c.answer);
        Start({.adverts = c.adverts});
        // The callback answers the offer with a refusal on the bus, which the fixture records as
        // "declined".
        Panels().ShowRevive([] { GameEventManager::Instance().OnReviveClicked(false); });
        Play(true);
        EXPECT_EQ(events_, std::vector<std::string>{c.answer});
    }
}

TEST_F(ResultPilotTest, TheRewardScreensAreTakenForAWatchedAdvertAndPassedOtherwise) {
    struct RewardOutcome {
        engine::AdvertPolicy adverts;
        bool tryAdverts;
        bool isTaken;  // the skin unlocked and the hat owned
    };
    const RewardOutcome outcomes[] = {
        {engine::AdvertPolicy::Watch, true, true},
        {engine::AdvertPolicy::Cancel, true, false},
        {engine::AdvertPolicy::Unavailable, true, false},
        {engine::AdvertPolicy::Watch, false, false},
    };
    for (const RewardOutcome& o : outcomes) {
        SCOPED_TRACE(std::to_string(static_cast<int>(o.adverts)) + std::to_string(o.tryAdverts));
        Start({.adverts = o.adverts,
               .remote = reward_states::kHatOnEveryLevel,
               .rewardScreens = true});
        // The skin and the opened hat have to be in place before the sequence is shown, as it
        // decides then which reward screens to queue.
        InventoryManager::Instance().AddSkinOnPoint(true);
        AddHatsManager& hats = *AddHatsManager::Instance();
        ASSERT_TRUE(hats.TryGetCurrentHat());
        hats.OpenCurrentHat();
        Panels().ShowCompletedSequence(true, false, std::nullopt,
                                       ProgressBarInfo{0.5f, 1.0f, "", true});
        Play(o.tryAdverts);
        EXPECT_EQ(events_, std::vector<std::string>{"continue"});
        // The skin is in the inventory either way; isRewarded stays set until the advert is
        // watched. The hat has no record at all unless it was taken.
        EXPECT_EQ(SavedItem("s0")->isRewarded, !o.isTaken);
        EXPECT_EQ(SavedItem("h0").has_value(), o.isTaken);
    }
}

}  // namespace
}  // namespace game::testing
