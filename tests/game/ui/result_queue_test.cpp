/*
 * Checks which screens follow a level, in what order and when they appear. PlayQueue shows a
 * completed sequence, notes the screen and the open chunk at each step, and leaves the screen
 * until a bus event tells that the level is over. The table test compares that record with the
 * expected one for wins and losses under different remote settings. The other tests look at single
 * rules: the delay before the first result, what stays up meanwhile, cancelling, hiding, an empty
 * queue and screens the scene lacks. The last one needs no queue and checks the canvas scaling in
 * a world of its own.
 */
#include <gtest/gtest.h>

#include "game/ui/canvas_scale_controller.h"
#include "result_screens_fixture.h"

namespace game::testing {
namespace {

// Used both for what was seen and for what a case expects. The lists run in parallel, one chunk
// for each screen, unless the play breaks off on a wrong number of screens.
struct Played {
    std::vector<std::string> screens;
    std::vector<std::string> chunks;  // the chunk open while each screen was shown
};

class ResultQueueTest : public ResultScreensTest {
protected:
    // Plays the queue to its end, leaving each screen the way a player would.
    Played PlayQueue(bool isWin, bool isPlayerDiedBySelf, std::optional<ProgressBarInfo> element,
                     std::optional<ProgressBarInfo> skin) {
        Panels().ShowCompletedSequence(isWin, isPlayerDiedBySelf, element, skin);
        Played played;
        // Twelve steps are far more than the longest expected queue of three screens, so a queue
        // that does not end fails the test instead of hanging it.
        for (int step = 0; step < 12 && events_.empty(); ++step) {
            Seconds(0.6f);  // past the first screen's delay
            const std::vector<std::string> shown = ShownScreens();
            if (shown.size() != 1) {
                // The count goes into the list as text, so a failed comparison prints, for
                // example, "shown: 0" in the place where the order broke.
                played.screens.push_back("shown: " + std::to_string(shown.size()));
                break;
            }
            played.screens.push_back(shown[0]);
            played.chunks.push_back(ChunkManager::Instance()->currentChunkName());
            Leave(shown[0]);
        }
        return played;
    }

    void Leave(const std::string& screen) {
        if (screen == "WinScreen") {
            EXPECT_TRUE(Press(result_buttons::kWinContinue));
        } else if (screen == "LoseScreen") {
            EXPECT_TRUE(Press(result_buttons::kLoseRestart));
        } else if (screen == "CombatLoseScreen") {
            EXPECT_TRUE(Press(result_buttons::kCombatLoseRestart));
        } else {
            Panels().ShowNextScreen();
        }
    }

    // Both bars start half full. A new item's bar runs to 1.0 and carries the flag that asks for a
    // reward screen; the other stops at 0.75 and brings none.
    static ProgressBarInfo Bar(bool isNew) {
        return {0.5f, isNew ? 1.0f : 0.75f, "symbol:x", isNew};
    }
};

TEST_F(ResultQueueTest, ShowsTheScreensOfAWinOrALossInOrderUnderTheirConditions) {
    constexpr const char* kChestsOff = R"({"isChestsAvailable": 0})";
    constexpr const char* kSkinBarOff = R"({"isNewSkinBarAvailable": 0, "isChestsAvailable": 0})";
    struct Case {
        const char* name;
        Setup setup;
        bool isWin, bySelf, hatOpened;
        std::optional<ProgressBarInfo> element, skin;
        Played expected;
        const char* event;
    };
    // After the setup come isWin, bySelf and hatOpened, then the element and skin bars, where {}
    // means no bar. The expected screens and their chunks follow, then the event. In the case with
    // the skin bar off, both items are new: the skin comes before the win and the element after
    // it. The two chest screens share one chunk.
    const Case cases[] = {
        {"lost on the road",
         {},
         false,
         true,
         false,
         {},
         {},
         {{"LoseScreen"}, {"result"}},
         "restart"},
        {"lost the fight",
         {},
         false,
         false,
         false,
         {},
         {},
         {{"CombatLoseScreen"}, {"result"}},
         "restart"},
        {"a loss never opens the chests",
         {.chestGame = true},
         false,
         true,
         false,
         {},
         {},
         {{"LoseScreen"}, {"result"}},
         "restart"},
        {"a plain win",
         {.remote = kChestsOff},
         true,
         false,
         false,
         Bar(false),
         Bar(false),
         {{"WinScreen"}, {"result"}},
         "continue"},
        {"skin bar off: the new skin comes first, the new element last",
         {.remote = kSkinBarOff},
         true,
         false,
         false,
         Bar(true),
         Bar(true),
         {{"NewSkinScreen", "WinScreen", "NewElementScreen"},
          {"new_skin", "result", "new_element"}},
         "continue"},
        {"skin bar on: the new skin follows the win",
         {.remote = kChestsOff},
         true,
         false,
         false,
         Bar(false),
         Bar(true),
         {{"WinScreen", "NewSkinScreen"}, {"result", "new_skin"}},
         "continue"},
        {"chests off: the hat tried on comes first",
         {.remote = kChestsOff},
         true,
         false,
         true,
         {},
         {},
         {{"NewHatScreen", "WinScreen"}, {"new_hat", "result"}},
         "continue"},
        {"chests on: no hat screen, the chest game last",
         {.chestGame = true},
         true,
         false,
         true,
         {},
         {},
         {{"WinScreen", "ChestReadyScreen", "ChestScreen"}, {"result", "chest", "chest"}},
         "continue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.setup);
        // The hat is opened after Start, which makes a new manager, and before the sequence is
        // queued, so that the queue can take it into account.
        if (c.hatOpened) {
            AddHatsManager::Instance()->TryGetCurrentHat();
            AddHatsManager::Instance()->OpenCurrentHat();
        }
        const Played played = PlayQueue(c.isWin, c.bySelf, c.element, c.skin);
        EXPECT_EQ(played.screens, c.expected.screens);
        EXPECT_EQ(played.chunks, c.expected.chunks);
        EXPECT_EQ(events_, std::vector<std::string>{c.event});
        // The last screen stays until the level's scene goes, rather than a bare scene.
        Seconds(1.0f);
        EXPECT_EQ(ShownScreens(), std::vector<std::string>{c.expected.screens.back()});
    }
}

TEST_F(ResultQueueTest, OnlyTheFirstResultScreenWaitsForTheDelay) {
    Start({.remote = R"({"isNewSkinBarAvailable": 0})"});
    Panels().ShowCompletedSequence(true, false, std::nullopt, Bar(true));
    // 0.4 seconds are 24 frames, short of the 30 the delay takes; the next 0.2 bring it to 36. The
    // win screen is then checked with no frame stepped, so it has no delay of its own.
    Seconds(0.4f);
    EXPECT_TRUE(ShownScreens().empty());
    Seconds(0.2f);
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{"NewSkinScreen"});
    Panels().ShowNextScreen();
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{"WinScreen"});
}

// The fight's screen stays over the fallen boss until the first result screen takes its place:
// no frame of the wait shows the bare scene.
TEST_F(ResultQueueTest, TheScreenShownBeforeAResultStaysUntilTheResultAppears) {
    struct Case {
        const char* name;
        bool isWin;
        const char* result;
    };
    for (const Case c :
         {Case{"won", true, "WinScreen"}, Case{"beaten", false, "CombatLoseScreen"}}) {
        SCOPED_TRACE(c.name);
        Start({.remote = R"({"isChestsAvailable": 0})"});
        Panels().ShowCombatHud();
        Frame();
        Panels().ShowCompletedSequence(c.isWin, false, Bar(false), std::nullopt);
        // Every frame is checked, as a single bare one would be missed by looking only at the end.
        // 24 frames stay within the 30 of the delay, and the 12 after the loop pass it.
        for (int frame = 0; frame < 24; ++frame) {
            Frame();
            ASSERT_EQ(ShownScreens(), std::vector<std::string>{"CombatHudScreen"}) << frame;
        }
        Seconds(0.2f);
        EXPECT_EQ(ShownScreens(), std::vector<std::string>{c.result});
    }
}

TEST_F(ResultQueueTest, AnotherScreenCancelsAPendingDelayedOne) {
    Start();
    Panels().ShowCompletedSequence(false, false, std::nullopt, std::nullopt);
    Panels().ShowCombatHud();
    // Twice the delay: a result still pending would have replaced the fight's screen by now.
    Seconds(1.0f);
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{"CombatHudScreen"});
}

TEST_F(ResultQueueTest, HidingAllScreensLeavesTheScreensOwnPartsToThem) {
    Start({.remote = R"({"isChestsAvailable": 0})"});
    Panels().ShowCompletedSequence(true, false, Bar(false), std::nullopt);
    Seconds(0.6f);
    ASSERT_EQ(ShownScreens(), std::vector<std::string>{"WinScreen"});
    Panels().HideAllScreens();
    EXPECT_TRUE(ShownScreens().empty());
    // Looks at the bar's own flag, since its hidden parent makes it invisible anyway. Had hiding
    // switched the bar off as well, showing the screen again would not bring it back.
    EXPECT_TRUE(Find<engine::ui::RectTransform>("ElementBar")->gameObject().activeSelf());
}

TEST_F(ResultQueueTest, AnEmptyQueueDoesNothing) {
    Start();
    // No sequence was shown before this, so there is nothing to move on to and no level to leave.
    Panels().ShowNextScreen();
    Seconds(1.0f);
    EXPECT_TRUE(ShownScreens().empty());
    EXPECT_TRUE(events_.empty());
}

TEST_F(ResultQueueTest, AScreenTheSceneLacksIsPassedOverAndTheLevelIsStillLeft) {
    // Both items are new, but the scene has neither reward screen. Passing over them must still
    // reach the end of the queue, or the player would be stuck on the win screen.
    Start({.remote = R"({"isChestsAvailable": 0})", .otherScreens = false});
    const Played played = PlayQueue(true, false, Bar(true), Bar(true));
    EXPECT_EQ(played.screens, std::vector<std::string>{"WinScreen"});
    EXPECT_EQ(events_, std::vector<std::string>{"continue"});
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "NewElementScreen"));
}

TEST_F(ResultQueueTest, TheCanvasKeepsTheWidthOnlyOnScreensNarrowerThanNineBySixteen) {
    struct Case {
        engine::Vector2 screen;
        float match;
    };
    // Nine by sixteen is 0.5625. 1080 by 2400 gives 0.45, which is narrower, so the match is 0,
    // the width. 1080 by 1920 is exactly the limit and already matches the height, as does 1440 by
    // 1920 at 0.75.
    for (const Case& c :
         {Case{{1080, 2400}, 0.0f}, Case{{1080, 1920}, 1.0f}, Case{{1440, 1920}, 1.0f}}) {
        engine::World world;
        // The size is set before the controller is added, and no frame is stepped before the match
        // is read.
        world.input().SetScreenSize(c.screen);
        engine::GameObject& canvas = world.CreateObject("Canvas");
        auto& scaler = canvas.AddComponent<engine::ui::CanvasScaler>();
        canvas.AddComponent<CanvasScaleController>();
        EXPECT_EQ(scaler.matchWidthOrHeight(), c.match) << c.screen.x << "x" << c.screen.y;
    }
}

}  // namespace
}  // namespace game::testing
