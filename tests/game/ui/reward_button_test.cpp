/*
 * Drives the win screen's multiply button through the advert being ready, the advert missing and a
 * press that cannot be served, then measures where the no-advert parts lie on the screens. The
 * behaviour tests go through ShowMultiply, which starts a level, opens the win screen and hands
 * back its button. They then move time on with Seconds and read which of the button's objects are
 * active. The layout test starts the screens itself and compares world rectangles instead of
 * pressing anything.
 */
#include <gtest/gtest.h>

#include "game/ui/reward_button.h"
#include "game/ui/win_screen.h"
#include "result_screens_fixture.h"
#include "tests/game/ui/layout_checks.h"

namespace game::testing {
namespace {

class RewardButtonTest : public ResultScreensTest {
protected:
    // Builds the remote settings by gluing a digit into the JSON, so greyLook true ends in
    // "useGreyRewardedButtons": 1}. The money is set before the sequence opens, and the 0.6
    // seconds pass before the button is looked up. Each call starts again, so use the reference
    // from the latest call.
    RewardButton& ShowMultiply(engine::AdvertPolicy adverts, bool greyLook) {
        Start({.adverts = adverts,
               .remote = std::string(R"({"isChestsAvailable": 0, "useGreyRewardedButtons": )") +
                         (greyLook ? "1" : "0") + "}"});
        SetLevelMoney(40);
        Panels().ShowCompletedSequence(true, false, std::nullopt, std::nullopt);
        Seconds(0.6f);
        return *Find<RewardButton>(result_buttons::kWinMultiply);
    }
};

// Two looks are kept apart here: activeState and inactiveState follow the advert alone, while the
// grey icon and the refusal to be pressed also need the grey setting. Without that setting a
// button lacking an advert stays pressable, which the message tests below depend on.
TEST_F(RewardButtonTest, ShowsWhetherAnAdvertIsReadyAndTurnsGreyOnlyWithTheGreyLook) {
    struct Case {
        engine::AdvertPolicy adverts;
        bool greyLook;
        bool ready, interactable, greyIcon;
    };
    const Case cases[] = {
        {engine::AdvertPolicy::Watch, true, true, true, false},
        {engine::AdvertPolicy::Unavailable, true, false, false, true},
        {engine::AdvertPolicy::Unavailable, false, false, true, false},
    };
    for (const Case& c : cases) {
        // The trace is the policy's number followed by 0 or 1 for the grey look.
        SCOPED_TRACE(std::to_string(static_cast<int>(c.adverts)) + std::to_string(c.greyLook));
        RewardButton& button = ShowMultiply(c.adverts, c.greyLook);
        EXPECT_EQ(button.state(), c.ready);
        EXPECT_EQ(button.activeState->activeSelf(), c.ready);
        EXPECT_EQ(button.inactiveState->activeSelf(), !c.ready);
        EXPECT_EQ(button.button->interactable(), c.interactable);
        EXPECT_EQ(button.icon->color == button.inactiveIconColor, c.greyIcon);
    }
}

TEST_F(RewardButtonTest, APressWithoutAnAdvertShowsTheMessageForTwoSecondsAndGrantsNothing) {
    RewardButton& button = ShowMultiply(engine::AdvertPolicy::Unavailable, false);
    EXPECT_TRUE(Press(result_buttons::kWinMultiply));
    EXPECT_TRUE(button.noAdsMessage->activeSelf());
    Seconds(1.5f);
    EXPECT_TRUE(button.noAdsMessage->activeSelf());
    // Now 1.5 + 0.6 = 2.1 seconds have passed since the press, just beyond the message's two.
    Seconds(0.6f);
    EXPECT_FALSE(button.noAdsMessage->activeSelf());
    // The amount is still the plain 40 set by ShowMultiply, so nothing was multiplied.
    EXPECT_EQ(Save().moneyAmountReceived.Value(), 40);
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{"WinScreen"});
}

TEST_F(RewardButtonTest, EveryPressWithoutAnAdvertShowsTheMessageForItsOwnTwoSeconds) {
    RewardButton& button = ShowMultiply(engine::AdvertPolicy::Unavailable, false);
    EXPECT_TRUE(Press(result_buttons::kWinMultiply));
    Seconds(1.5f);
    EXPECT_TRUE(Press(result_buttons::kWinMultiply));
    Seconds(1.5f);
    // Three seconds after the first press but 1.5 after the second. A hide still pending from the
    // first press would have struck at 2.0 and cleared the message too early.
    EXPECT_TRUE(button.noAdsMessage->activeSelf());
    Seconds(0.6f);
    EXPECT_FALSE(button.noAdsMessage->activeSelf());
}

TEST_F(RewardButtonTest, AScreenShownAgainDoesNotFindTheMessageOfItsLastShowing) {
    RewardButton& button = ShowMultiply(engine::AdvertPolicy::Unavailable, false);
    EXPECT_TRUE(Press(result_buttons::kWinMultiply));
    Panels().HideAllScreens();
    // Half a second is well short of the message's two, so its own timer cannot be what clears it.
    Seconds(0.5f);
    Panels().ShowScreen<WinScreen>(WinScreenIntent{});
    Frame();
    EXPECT_FALSE(button.noAdsMessage->activeSelf());
}

// Without an advert every reward button shows its note whole: clear of its caption and within
// the button's width; the message a press brings sits clear of the note and of every button.
TEST_F(RewardButtonTest, TheNoAdvertNoteAndMessageCoverNoCaptionAndNoButton) {
    Start({.adverts = engine::AdvertPolicy::Unavailable});
    const auto rectOf = [](const auto& part) {
        return part.template GetComponent<engine::ui::RectTransform>()->worldRect();
    };
    // Counted so that a search which finds no buttons fails instead of passing without a check.
    int checked = 0;
    for (RewardButton* reward : Panels().gameObject().GetComponentsInChildren<RewardButton>(true)) {
        const std::string name = reward->gameObject().name();
        SCOPED_TRACE(name);
        const engine::ui::Rect face = rectOf(*reward);
        const engine::ui::Rect note = rectOf(*reward->inactiveState.get());
        const engine::ui::Rect message = rectOf(*reward->noAdsMessage.get());
        for (auto* text : reward->gameObject().GetComponentsInChildren<engine::ui::Text>(true)) {
            // A caption is matched by name, the button's own name plus "Caption"; renaming either
            // one means renaming both.
            if (text->gameObject().name() == name + "Caption") {
                EXPECT_FALSE(Overlap(note, rectOf(*text))) << "the note covers the caption";
            }
        }
        EXPECT_GE(note.x, face.x);
        EXPECT_LE(note.x + note.width, face.x + face.width);
        EXPECT_FALSE(Overlap(message, note));
        // The message's parent is the root of the button search, so the message is compared with
        // the buttons beneath it and not just with the one that brings it up.
        engine::Transform* screen = reward->noAdsMessage->transform().parent();
        for (auto* button :
             screen->gameObject().GetComponentsInChildren<engine::ui::Button>(true)) {
            EXPECT_FALSE(Overlap(message, rectOf(*button)))
                << "the message covers " << button->gameObject().name();
        }
        ++checked;
    }
    EXPECT_EQ(checked, 4);  // two on the win screen, one on the fight's lose screen, the revive
}

}  // namespace
}  // namespace game::testing
