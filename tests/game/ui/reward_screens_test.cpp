/*
 * Plays the skin, hat and element reward screens to their end and checks what stays on screen and
 * what is saved. Each table row starts a new level, prepares one item, runs the completed
 * sequence, presses one button and hands the result to ExpectOutcome. The advert policy decides
 * how a reward press ends: watched to the end or closed early. The item must be prepared before
 * the sequence is shown, because the sequence then brings up that item's screen.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/ui/new_element_panel.h"
#include "game/ui/room_picture_panel.h"
#include "result_screens_fixture.h"

namespace game::testing {
namespace {

using engine::AdvertPolicy;

// What a press on a reward screen should leave: the screens shown after it and the item's
// saved record (none when the item is not owned).
struct Outcome {
    std::vector<std::string> shown;
    // locked is compared with the record's isRewarded and selected with its isSelected. Both are
    // ignored when owned is false.
    bool owned, locked, selected;
};

// One row of the skin and hat tables: how the advert behaves, which button is pressed and what
// that should leave.
struct RewardCase {
    const char* name;
    AdvertPolicy adverts;
    const char* button;
    Outcome outcome;
};

using reward_states::kChestsAndSkinBarOff;
using reward_states::kHatOnEveryLevel;

class RewardScreensTest : public ResultScreensTest {
protected:
    void StartRewards(AdvertPolicy adverts, const std::string& remote) {
        Start({.adverts = adverts, .remote = remote, .rewardScreens = true});
    }

    // The ownership check comes before the flags are read: a mismatch leaves this helper at once,
    // and an item that is rightly missing returns before the empty record is touched.
    void ExpectOutcome(const std::string& id, const Outcome& expected) {
        EXPECT_EQ(ShownScreens(), expected.shown);
        const std::optional<save::ItemSaveData> record = SavedItem(id);
        ASSERT_EQ(record.has_value(), expected.owned);
        if (!record) return;
        EXPECT_EQ(record->isRewarded, expected.locked);
        EXPECT_EQ(record->isSelected, expected.selected);
    }

    // Presses once the button has caught up with the advert service, then lets the advert
    // play out.
    void PressAndWait(const char* button) {
        Seconds(0.3f);
        EXPECT_TRUE(Press(button)) << button;
        Seconds(0.7f);
    }

    // Finds the screen by its object name, then the first T beneath it, inactive objects included.
    // Both must exist, since the results are dereferenced directly; the tests call it after
    // ShownScreens has confirmed the screen.
    template <class T>
    const T& PanelOf(const char* screen) {
        return *Find<engine::ui::RectTransform>(screen)
                    ->gameObject()
                    .template GetComponentInChildren<T>(true);
    }
};

// The skin is owned in all three rows, as it is saved before any button is pressed. The advert
// decides whether it loses its lock and is put on. Closing the advert early keeps the skin screen
// up, while passing moves on to the win screen with the skin still locked.
TEST_F(RewardScreensTest, TheNewSkinIsUnlockedAndPutOnOnlyForAWatchedAdvert) {
    const RewardCase cases[] = {
        {"watched",
         AdvertPolicy::Watch,
         result_buttons::kNewSkinReward,
         {{"WinScreen"}, true, false, true}},
        {"closed early",
         AdvertPolicy::Cancel,
         result_buttons::kNewSkinReward,
         {{"NewSkinScreen"}, true, true, false}},
        {"passed",
         AdvertPolicy::Watch,
         result_buttons::kNewSkinDiscard,
         {{"WinScreen"}, true, true, false}},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartRewards(c.adverts, kChestsAndSkinBarOff);
        // With a skin added first, the sequence opens on NewSkinScreen and reaches WinScreen only
        // after it.
        InventoryManager::Instance().AddSkinOnPoint(true);
        Panels().ShowCompletedSequence(true, false, std::nullopt,
                                       ProgressBarInfo{0.5f, 1.0f, "", true});
        Seconds(0.6f);
        ASSERT_EQ(ShownScreens(), std::vector<std::string>{"NewSkinScreen"});
        EXPECT_EQ(PanelOf<NewSkinPanel>("NewSkinScreen").nameText->text, "ITEM S0");
        PressAndWait(c.button);
        ExpectOutcome("s0", c.outcome);
    }
}

// Unlike the skin, a hat is merely tried on: closing the advert early or passing leaves no saved
// record, so owned is false in both rows.
TEST_F(RewardScreensTest, TheHatTriedOnIsGrantedOnlyForAWatchedAdvert) {
    const RewardCase cases[] = {
        {"watched",
         AdvertPolicy::Watch,
         result_buttons::kNewHatReward,
         {{"WinScreen"}, true, false, true}},
        {"closed early",
         AdvertPolicy::Cancel,
         result_buttons::kNewHatReward,
         {{"NewHatScreen"}, false, false, false}},
        {"passed",
         AdvertPolicy::Watch,
         result_buttons::kNewHatDiscard,
         {{"WinScreen"}, false, false, false}},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartRewards(c.adverts, kHatOnEveryLevel);
        AddHatsManager& hats = *AddHatsManager::Instance();
        // A hat must be on offer before it is opened, and opened before the sequence starts, for
        // NewHatScreen to come first.
        ASSERT_TRUE(hats.TryGetCurrentHat());
        hats.OpenCurrentHat();
        Panels().ShowCompletedSequence(true, false, std::nullopt, std::nullopt);
        Seconds(0.6f);
        ASSERT_EQ(ShownScreens(), std::vector<std::string>{"NewHatScreen"});
        EXPECT_EQ(PanelOf<NewHatPanel>("NewHatScreen").nameText->text, "ITEM H0");
        PressAndWait(c.button);
        ExpectOutcome("h0", c.outcome);
    }
}

// The same screen has two forms. With the switch met it shows the reward and discard buttons,
// otherwise a lone claim button that unlocks the element without an advert. In no row is the
// element selected.
TEST_F(RewardScreensTest, TheNewElementOffersTheAdvertOrOnlyTheClaimByTheRewardSwitch) {
    struct ElementCase {
        const char* name;
        int rewardFrom;  // owned element records from which the element is an advert's reward
        AdvertPolicy adverts;
        const char* button;
        Outcome outcome;
        bool leaves;  // the queue is done and the level goes, its last screen fading out with it
    };
    const ElementCase cases[] = {
        {"watched",
         0,
         AdvertPolicy::Watch,
         result_buttons::kNewElementReward,
         {{"NewElementScreen"}, true, false, false},
         true},
        {"closed early",
         0,
         AdvertPolicy::Cancel,
         result_buttons::kNewElementReward,
         {{"NewElementScreen"}, true, true, false},
         false},
        {"passed",
         0,
         AdvertPolicy::Watch,
         result_buttons::kNewElementDiscard,
         {{"NewElementScreen"}, true, true, false},
         true},
        {"claimed",
         99,
         AdvertPolicy::Watch,
         result_buttons::kNewElementClaim,
         {{"NewElementScreen"}, true, false, false},
         true},
    };
    for (const ElementCase& c : cases) {
        SCOPED_TRACE(c.name);
        // For the claimed row this gives {"isChestsAvailable": 0, "elementRewardStartFrom": 99}.
        StartRewards(c.adverts, R"({"isChestsAvailable": 0, "elementRewardStartFrom": )" +
                                    std::to_string(c.rewardFrom) + "}");
        InventoryManager::Instance().AddElementOnPoint();
        Panels().ShowCompletedSequence(true, false, ProgressBarInfo{0.75f, 1.0f, "", true},
                                       std::nullopt);
        Seconds(0.6f);
        // The element screen follows the win screen, where the skin and hat screens come before
        // it, so the win screen has to be continued first.
        ASSERT_TRUE(Press(result_buttons::kWinContinue));
        ASSERT_EQ(ShownScreens(), std::vector<std::string>{"NewElementScreen"});
        // A threshold of 0 is met by any number of records, while 99 lies out of reach of the
        // element added here.
        const bool isReward = c.rewardFrom == 0;
        EXPECT_EQ(IsShown(result_buttons::kNewElementReward), isReward);
        EXPECT_EQ(IsShown(result_buttons::kNewElementDiscard), isReward);
        EXPECT_EQ(IsShown(result_buttons::kNewElementClaim), !isReward);
        const NewElementPanel& panel = PanelOf<NewElementPanel>("NewElementScreen");
        EXPECT_EQ(panel.image->sprite, "symbol:e0");
        EXPECT_EQ(panel.nameText->text, "ITEM E0");
        PressAndWait(c.button);
        ExpectOutcome("e0", c.outcome);
        // NewElementScreen is the shown screen in every row, so the "continue" event is what tells
        // a finished queue from a screen still waiting for a press.
        EXPECT_EQ(events_,
                  c.leaves ? std::vector<std::string>{"continue"} : std::vector<std::string>{});
    }
}

// Follows the closed-early path one step further: the cancel is reported once, with the skin
// reward's own value, and the discard button still leads on to the win screen.
TEST_F(RewardScreensTest, AnAdvertClosedEarlyIsReportedAndTheScreenStaysPressable) {
    StartRewards(AdvertPolicy::Cancel, kChestsAndSkinBarOff);
    InventoryManager::Instance().AddSkinOnPoint(true);
    Panels().ShowCompletedSequence(true, false, std::nullopt,
                                   ProgressBarInfo{0.5f, 1.0f, "", true});
    Seconds(0.6f);
    PressAndWait(result_buttons::kNewSkinReward);
    const std::vector<nlohmann::json> cancelled = AnalyticsLines("rewarded_cancelled");
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(cancelled[0]["value"], "ad_rewarded_addskin");
    // Pressed straight after the cancelled advert, so a screen left blocked by the first press
    // would fail here.
    EXPECT_TRUE(Press(result_buttons::kNewSkinDiscard));
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{"WinScreen"});
}

}  // namespace
}  // namespace game::testing
