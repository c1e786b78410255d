/*
 * Drives the level flow from load to exit through bus events and checks the calls that reach the
 * fakes. The usual path is a first tap, then either a finish and a walk or a death, then one
 * result, then leaving the level. Most expectations compare the complete log, so an extra call or
 * a changed order fails as surely as a missing one. Tests that loop over cases unload the scene
 * and step the world after each one, so that the next case starts with a new controller.
 */
#include <gtest/gtest.h>

#include "engine/core/connections.h"
#include "engine/core/log.h"
#include "tests/game/core/level_flow_fixture.h"

namespace game::testing {
namespace {

TEST_F(LevelFlowTest, LevelStartSpawnsThePlayerAndAppliesSettings) {
    int loaded = 0;
    struct Counter {
        int* count;
        void Hit() { ++*count; }
    } counter{&loaded};
    // OnLevelLoaded is static, so it can be subscribed to before any controller exists, which is
    // needed to catch a raise made during loading.
    const engine::Connection loadedConnection =
        GameController::OnLevelLoaded.Subscribe<&Counter::Hit>(&counter);
    save->settings = {false, true, false};

    // Loads the scene by hand because StartLevel would clear the very calls that are checked here.
    engine::Scene* level = world->LoadScene("Level");
    world->SetActiveScene(*level);
    world->Step(kFrame);

    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(GameController::Player(), FakeFighter(0));
    const CallLog expected = {"SpawnPlayer", "FollowPlayer", "Haptics off",
                              "Music on",    "Sounds off",   "Sound sfx_city"};
    EXPECT_EQ(log, expected);
}

TEST_F(LevelFlowTest, FailedSpawnLogsAndLeavesTheFlowUnwired) {
    stage->spawnFails = true;
    engine::LogCapture capture;
    StartLevel();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "no template"));
    // The tap must find nothing wired: handlers attached despite the failed spawn would start a
    // level that has no player.
    bus().OnFirstTapDetected();
    EXPECT_FALSE(controller->isLevelStarted());
}

TEST_F(LevelFlowTest, EveryFrameRaisesTheThreePhasesInOrder) {
    StartLevel();
    struct Phases {
        CallLog* log;
        void Before() { log->push_back("Before"); }
        void During() { log->push_back("Updated"); }
        void After() { log->push_back("After"); }
    } phases{&log};
    engine::Connections connections;
    connections += bus().BeforeUpdated.Subscribe<&Phases::Before>(&phases);
    connections += bus().Updated.Subscribe<&Phases::During>(&phases);
    connections += bus().AfterUpdated.Subscribe<&Phases::After>(&phases);
    // Two frames show that the order also holds across frames: After of the first comes before
    // Before of the second.
    world->Step(kFrame);
    world->Step(kFrame);
    const CallLog expected = {"Before", "Updated", "After", "Before", "Updated", "After"};
    EXPECT_EQ(log, expected);
}

TEST_F(LevelFlowTest, FirstTapStartsTheRoadOnce) {
    for (const bool banner : {true, false}) {
        SCOPED_TRACE(banner);
        publisher->showBanner = banner;
        save->level = 4;
        StartLevel();
        int started = 0;
        struct Counter {
            int* count;
            void Hit() { ++*count; }
        } counter{&started};
        const engine::Connection playConnection =
            bus().GamePlayStarted.Subscribe<&Counter::Hit>(&counter);
        bus().OnFirstTapDetected();
        // The second tap must be ignored; otherwise the road would be reported twice and started
        // would be 2.
        bus().OnFirstTapDetected();

        EXPECT_EQ(started, 1);
        const CallLog expected = {"ChunkStarted road 4", "LevelStarted 4",
                                  banner ? "ShowBanner" : "HideBanner"};
        EXPECT_EQ(log, expected);
        // The step after unloading lets the old controller go before StartLevel asks for the next
        // instance.
        world->UnloadScene(controller->gameObject().scene());
        world->Step(kFrame);
    }
}

TEST_F(LevelFlowTest, FinishWithBossWalksThenFights) {
    StartLevel();
    bus().OnFirstTapDetected();
    log.clear();
    bus().OnPlayerGroundedOnFinish(FakeFighter(1));
    // Reaching the finish with a boss changes the tracked chunk at once, but the fight must wait
    // for the walk to end.
    const CallLog walking = {"ChunkCompleted road 1", "ChunkStarted combat 1", "WalkToFinish"};
    EXPECT_EQ(log, walking);

    int combat = 0;
    struct Counter {
        int* count;
        void Hit() { ++*count; }
    } counter{&combat};
    const engine::Connection combatConnection =
        bus().CombatStarted.Subscribe<&Counter::Hit>(&counter);
    log.clear();
    // Only now does the flow start the fight; CombatStarted must be raised once, and the boss must
    // be the fighter given at the finish.
    stage->Arrive();
    EXPECT_EQ(combat, 1);
    const CallLog arrived = {"StartCombat boss", "CombatHud"};
    EXPECT_EQ(log, arrived);
}

TEST_F(LevelFlowTest, FinishWithoutBossPaysThirtyAndCompletesOnArrival) {
    StartLevel();
    bus().OnFirstTapDetected();
    log.clear();
    bus().OnPlayerGroundedOnFinish(nullptr);
    // The 30 is paid and saved on landing, before the walk, while the level itself stays open
    // until the arrival.
    EXPECT_EQ(save->money, 30);
    EXPECT_TRUE(save->moneySaved);
    EXPECT_FALSE(Logged("ChunkStarted combat 1"));
    EXPECT_TRUE(controller->isLevelStarted());
    stage->Arrive();
    EXPECT_FALSE(controller->isLevelStarted());
    EXPECT_TRUE(Logged("Sequence win"));
    // The arrival alone counts as a win here, so the saved level moves from 1 to 2.
    EXPECT_EQ(save->level, 2);
}

TEST_F(LevelFlowTest, WinSettlesProgressInTheFixedOrder) {
    publisher->rateApp = true;
    publisher->interstitials = true;
    save->level = 7;
    save->revives = 1;
    progress->elementBar = ProgressBarInfo{0.25f, 0.5f, "fire", false};
    StartLevel();
    bus().OnFirstTapDetected();
    stage->adrenalin = 0.456f;
    log.clear();
    bus().OnEnemyDead(false);

    // The completion is tracked with level 7 before SaveLevel stores 8; the other way round it
    // would be reported for the wrong level. The score is 0.456 · 100 rounded to 46. Both progress
    // calls come before the win sequence because their bars are handed to it.
    const CallLog expected = {"LevelCompleted 7 46", "ShowResult",       "SpawnIndex 0",
                              "AddElementPieces",    "AdvanceEnemyList", "Sequence win",
                              "SaveLevel 8",         "SaveRevives 0",    "RateApp",
                              "Interstitial Before"};
    EXPECT_EQ(log, expected);
    ASSERT_TRUE(screens->lastElementBar.has_value());
    EXPECT_EQ(screens->lastElementBar->icon, "fire");
    // skinBar was left empty, and that must arrive as no bar rather than as an empty one.
    EXPECT_FALSE(screens->lastSkinBar.has_value());
}

// The publisher's flags are false by default; they hold back the prompt and the advert, not the
// level's progress.
TEST_F(LevelFlowTest, WinWithFlagsOffShowsNoPromptOrAdvert) {
    StartLevel();
    bus().OnFirstTapDetected();
    bus().OnEnemyDead(false);
    EXPECT_FALSE(Logged("RateApp"));
    EXPECT_FALSE(Logged("Interstitial Before"));
    EXPECT_EQ(save->level, 2);
}

TEST_F(LevelFlowTest, ReportedScoreRoundsAdrenalinHalvesToEven) {
    struct Case {
        float adrenalin;
        const char* completed;
    };
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties and go to the even
    // neighbours 12 and 38. Rounding halves up would give 13 for the first.
    for (const Case& c : {Case{0.456f, "LevelCompleted 1 46"}, Case{0.125f, "LevelCompleted 1 12"},
                          Case{0.375f, "LevelCompleted 1 38"}, Case{0.0f, "LevelCompleted 1 0"},
                          Case{1.0f, "LevelCompleted 1 100"}}) {
        SCOPED_TRACE(c.adrenalin);
        // The win in each round saves level 2, so the level is set back to 1 to keep the expected
        // text the same.
        save->level = 1;
        StartLevel();
        bus().OnFirstTapDetected();
        stage->adrenalin = c.adrenalin;
        bus().OnEnemyDead(false);
        EXPECT_TRUE(Logged(c.completed));
        world->UnloadScene(controller->gameObject().scene());
        world->Step(kFrame);
    }
}

TEST_F(LevelFlowTest, LossQueuesTheLoseScreensOnly) {
    for (const bool bySelf : {false, true}) {
        SCOPED_TRACE(bySelf);
        StartLevel();
        bus().OnFirstTapDetected();
        stage->adrenalin = 0.5f;
        log.clear();
        bus().OnPlayerDead(bySelf);
        // A loss leaves progress alone: no pieces, no enemy list, no saved level and no reset of
        // the revives. Only the text of the sequence depends on bySelf.
        const CallLog expected = {"LevelFailed 1 50",
                                  bySelf ? "Sequence lose bySelf" : "Sequence lose"};
        EXPECT_EQ(log, expected);
        EXPECT_EQ(save->level, 1);
        world->UnloadScene(controller->gameObject().scene());
        world->Step(kFrame);
    }
}

TEST_F(LevelFlowTest, TwoDeathsInARowGiveOneResult) {
    StartLevel();
    bus().OnFirstTapDetected();
    log.clear();
    // The first death settles the result. The later ones must be dropped, or a win could be saved
    // on top of a loss.
    bus().OnPlayerDead(false);
    bus().OnEnemyDead(false);
    bus().OnPlayerDead(false);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Sequence lose"), 1);
    EXPECT_FALSE(Logged("Sequence win"));
    EXPECT_EQ(save->level, 1);
}

TEST_F(LevelFlowTest, DeathsBeforeTheFirstTapDoNothing) {
    StartLevel();
    bus().OnEnemyDead(false);
    bus().OnPlayerDead(true);
    EXPECT_TRUE(log.empty());
}

TEST_F(LevelFlowTest, ReviveOfferShowsTheScreenAndCountsTheRevive) {
    save->revives = 2;
    StartLevel();
    // Starts as true so that the false expected below can only have come from the handler.
    bool revived = true;
    int answers = 0;
    struct Listener {
        bool* revived;
        int* answers;
        void Heard(bool value) {
            *revived = value;
            ++*answers;
        }
    } listener{&revived, &answers};
    const engine::Connection heard = bus().ReviveClicked.Subscribe<&Listener::Heard>(&listener);
    bus().OnReviveAvailable();
    // The count goes from 2 to 3 when the offer is shown, before the player has answered, so
    // declining does not undo it.
    const CallLog expected = {"ReviveScreen", "SaveRevives 3"};
    EXPECT_EQ(log, expected);
    ASSERT_TRUE(screens->reviveDeclined);
    // Declining must come back over the bus as a single ReviveClicked(false).
    screens->reviveDeclined();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(revived);
}

TEST_F(LevelFlowTest, LeavingTheLevelShowsTheRightAdvertThenLoads) {
    struct Case {
        bool interstitials;
        bool won;
        CallLog expected;
    };
    // The button decides the placement: continue gives After and restart gives Fail. The advert
    // comes before the load, and with interstitials off only the load remains. The level loaded is
    // the saved one, 3.
    const Case cases[] = {
        {true, true, {"Interstitial After", "LoadLevelScene 3"}},
        {true, false, {"Interstitial Fail", "LoadLevelScene 3"}},
        {false, true, {"LoadLevelScene 3"}},
        {false, false, {"LoadLevelScene 3"}},
    };
    // Added once, outside the loop, because this object is not part of the level scene and
    // survives each unload.
    AddScenes();
    for (const Case& c : cases) {
        publisher->interstitials = c.interstitials;
        save->level = 3;
        StartLevel();
        if (c.won) {
            bus().OnLevelContinueButtonClicked();
        } else {
            bus().OnLevelRestartButtonClicked();
        }
        EXPECT_EQ(log, c.expected);
        world->UnloadScene(controller->gameObject().scene());
        world->Step(kFrame);
    }
}

TEST_F(LevelFlowTest, WithoutSceneControllerTheLevelReloadsItself) {
    StartLevel();
    // The old scene is kept by pointer because its replacement is also called "Level" and a lookup
    // by name could not tell them apart.
    engine::Scene* before = &controller->gameObject().scene();
    bus().OnLevelContinueButtonClicked();
    world->Step(kFrame);
    EXPECT_FALSE(before->isLoaded());
    engine::Scene* after = world->FindScene("Level");
    ASSERT_NE(after, nullptr);
    // The reloaded scene must also be made active, not merely loaded beside another.
    EXPECT_EQ(&world->activeScene(), after);
}

TEST_F(LevelFlowTest, SelectedItemsDressThePlayer) {
    StartLevel();
    progress->itemSelected.Raise("hat_cowboy");
    EXPECT_EQ(log, CallLog{"Wear hat_cowboy"});
}

TEST_F(LevelFlowTest, LeavingTheSceneUnwiresTheFlowAndClearsTheLevelMoney) {
    StartLevel();
    save->money = 120;
    world->UnloadScene(controller->gameObject().scene());
    world->Step(kFrame);
    // Leaving resets the level's money from 120 to 0 without saving it.
    EXPECT_EQ(save->money, 0);
    EXPECT_FALSE(save->moneySaved);
    // Removes the money entry written by the unload, so anything logged after this comes from a
    // handler that was left behind.
    log.clear();
    bus().OnFirstTapDetected();
    bus().OnEnemyDead(false);
    progress->itemSelected.Raise("skin_cat");
    EXPECT_TRUE(log.empty());
    // The empty log alone could hide a handler that is still attached but ignores the call; the
    // count shows that it has been removed.
    EXPECT_EQ(bus().FirstTapDetected.handlerCount(), 0);
}

TEST_F(LevelFlowTest, ArrivalAfterTheLevelIsGoneIsIgnored) {
    StartLevel();
    bus().OnFirstTapDetected();
    bus().OnPlayerGroundedOnFinish(FakeFighter(1));
    world->UnloadScene(controller->gameObject().scene());
    world->Step(kFrame);
    log.clear();
    // The stage outlives the level and still holds the callback, so the callback has to notice
    // that its controller is gone. If it went ahead, it would use a destroyed object or log
    // "StartCombat boss".
    stage->Arrive();
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace game::testing
