/*
 * Checks the revive offer and the two losing screens: what each button does, what it pays and that
 * the answer is given once. OfferRevive brings up the offer with a chosen advert policy, and the
 * tests then step frames and read the countdown's label and fill. The losing screens come through
 * the delayed result queue, with 40 of level money set beforehand. In both halves an advert lasts
 * half a second, so each test waits well past it before it reads the recorded events and the
 * wallet.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "result_screens_fixture.h"

namespace game::testing {
namespace {

class ReviveScreenTest : public ResultScreensTest {
protected:
    // The offer is checked without stepping a frame, so unlike the result screens it has to appear
    // with no delay.
    void OfferRevive(engine::AdvertPolicy adverts = engine::AdvertPolicy::Watch) {
        Start({.adverts = adverts});
        Panels().ShowRevive([] { GameEventManager::Instance().OnReviveClicked(false); });
        ASSERT_EQ(ShownScreens(), std::vector<std::string>{"ReviveScreen"});
    }
    const std::string& SecondsText() { return Find<engine::ui::Text>("Seconds")->text; }
    float Fill() { return Find<engine::ui::Image>("CountdownFill")->fillAmount(); }
};

TEST_F(ReviveScreenTest, TheCountdownShowsWholeSecondsRoundedUpDrainsLinearlyAndThenDeclines) {
    OfferRevive();
    struct Moment {
        int frames;  // after the one the screen was shown in
        const char* text;
        float fill;
    };
    // The countdown lasts 300 frames, and the frame it is shown in already counts. After 90 more,
    // 91 are used and 209 remain, which is 3.48 seconds and reads "4". The last moment has 29
    // frames left, under half a second, and still reads "1".
    const Moment moments[] = {
        {0, "5", 1.0f - 1.0f / 300.0f},
        {30, "5", 1.0f - 31.0f / 300.0f},
        {90, "4", 1.0f - 91.0f / 300.0f},
        {270, "1", 1.0f - 271.0f / 300.0f},
    };
    int done = 0;
    for (const Moment& m : moments) {
        // The frames add up over the moments instead of restarting, so the table has to stay in
        // rising order.
        for (; done < m.frames; ++done) Frame();
        EXPECT_EQ(SecondsText(), m.text) << m.frames;
        EXPECT_NEAR(Fill(), m.fill, 1e-4f) << m.frames;
    }
    EXPECT_TRUE(events_.empty());
    // 36 more frames make 306 in all, just past the end of the countdown.
    Seconds(0.6f);
    EXPECT_EQ(events_, std::vector<std::string>{"declined"});
}

TEST_F(ReviveScreenTest, AWatchedAdvertRevivesAndAnyOtherOutcomeDeclinesOnce) {
    struct Case {
        engine::AdvertPolicy adverts;
        bool pressable;
        const char* answer;
        std::vector<std::string> shownAfter;
    };
    // Without an advert the revive button cannot be pressed, so the refusal comes from the
    // countdown running out, and the revive screen stays up.
    const Case cases[] = {
        {engine::AdvertPolicy::Watch, true, "revived", {"CombatHudScreen"}},
        // A skipped advert brings back the fight's screen too, never a bare scene.
        {engine::AdvertPolicy::Cancel, true, "declined", {"CombatHudScreen"}},
        {engine::AdvertPolicy::Unavailable, false, "declined", {"ReviveScreen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.adverts));
        OfferRevive(c.adverts);
        EXPECT_EQ(static_cast<bool>(Press(result_buttons::kRevive)), c.pressable);
        // Copied, because SecondsText returns a reference to the label's own text, which would
        // follow any change.
        const std::string frozen = SecondsText();
        Seconds(1.0f);
        if (c.pressable) {
            EXPECT_EQ(SecondsText(), frozen);
        }
        Seconds(5.0f);  // the countdown, had it gone on, would have run out
        EXPECT_EQ(events_, std::vector<std::string>{c.answer});
        EXPECT_EQ(ShownScreens(), c.shownAfter);
    }
}

TEST_F(ReviveScreenTest, TheNoButtonDeclinesOnceAndStopsTheCountdown) {
    OfferRevive();
    EXPECT_TRUE(Press(result_buttons::kReviveNo));
    // The screen still takes presses after the refusal, so it must remember that it has answered:
    // neither a second No nor a late Revive, whose advert would be watched, may send another
    // event.
    EXPECT_TRUE(Press(result_buttons::kReviveNo));
    EXPECT_TRUE(Press(result_buttons::kRevive));
    Seconds(6.0f);
    EXPECT_EQ(events_, std::vector<std::string>{"declined"});
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class LoseScreenTest : public ResultScreensTest {};

TEST_F(LoseScreenTest, RestartCreditsTheLevelMoneyTripledOnlyForAWatchedAdvert) {
    struct Case {
        const char* name;
        bool isPlayerDiedBySelf;
        engine::AdvertPolicy adverts;
        bool multiply;  // press the multiply button, else restart
        bool pressable;
        int walletGain;
    };
    // Three times 40 is 120 for a watched advert. Closing it early still pays the plain 40 and
    // restarts. With no advert the multiply button cannot be pressed, so nothing is paid and the
    // level is not left.
    const Case cases[] = {
        {"fell off the road", true, engine::AdvertPolicy::Watch, false, true, 40},
        {"beaten, restarts", false, engine::AdvertPolicy::Watch, false, true, 40},
        {"beaten, watches", false, engine::AdvertPolicy::Watch, true, true, 120},
        {"beaten, closes the advert", false, engine::AdvertPolicy::Cancel, true, true, 40},
        {"beaten, no advert", false, engine::AdvertPolicy::Unavailable, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start({.adverts = c.adverts});
        SetLevelMoney(40);
        const int before = Save().GetMoney();
        Panels().ShowCompletedSequence(false, c.isPlayerDiedBySelf, std::nullopt, std::nullopt);
        Seconds(0.6f);
        EXPECT_FALSE(IsShown("PumpingDescription"));  // no upgrade controller in this scene
        const char* button = c.multiply             ? result_buttons::kCombatLoseMultiply
                             : c.isPlayerDiedBySelf ? result_buttons::kLoseRestart
                                                    : result_buttons::kCombatLoseRestart;
        EXPECT_EQ(static_cast<bool>(Press(button)), c.pressable);
        // Longer than the advert, so its reward and the restart have both happened by the time
        // they are checked.
        Seconds(1.0f);
        EXPECT_EQ(Save().GetMoney() - before, c.walletGain);
        EXPECT_EQ(events_,
                  c.pressable ? std::vector<std::string>{"restart"} : std::vector<std::string>{});
    }
}

TEST_F(LoseScreenTest, ARestartPressedWhileTheMultiplyAdvertPlaysWaitsForIt) {
    Start();
    SetLevelMoney(40);
    const int before = Save().GetMoney();
    Panels().ShowCompletedSequence(false, false, std::nullopt, std::nullopt);
    Seconds(0.6f);
    EXPECT_TRUE(Press(result_buttons::kCombatLoseMultiply));
    // The two presses take six of the advert's 30 frames, so it is still playing when the events
    // are checked. Afterwards the money is credited once, as 120 and not 40 or 160, with a single
    // restart.
    EXPECT_TRUE(Press(result_buttons::kCombatLoseRestart));
    EXPECT_TRUE(events_.empty());
    Seconds(1.0f);
    EXPECT_EQ(Save().GetMoney() - before, 120);
    EXPECT_EQ(events_, std::vector<std::string>{"restart"});
}

}  // namespace
}  // namespace game::testing
