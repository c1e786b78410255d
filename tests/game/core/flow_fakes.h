/*
 * Stands in for the save data, publisher, stage, progress, screens, scenes and audio that the
 * level flow talks to. Actions are appended as short text to one CallLog shared by all the fakes,
 * which is what lets a test compare order across collaborators, while plain queries return public
 * fields the test sets beforehand. Callbacks handed to the stage and the screens are kept until
 * the test fires them. Each log pointer starts null and must be set before the flow makes its
 * first logged call.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/core/level_flow_ports.h"

// Small fakes of the level flow's collaborators. Each records what it was asked, in order, in one
// shared call log, so a test can check both what happened and in which order.
namespace game::testing {

using CallLog = std::vector<std::string>;

// Gives a distinct, stable address for each which from 0 to 3, good for comparing and nothing
// else. Reading through the pointer would be invalid, since no Character exists there. Index 0 is
// the spawned player and index 1 the boss.
inline Character* FakeFighter(int which) {
    // The flow only hands fighters back to the stage; it never looks inside one.
    static char fighters[4];
    return reinterpret_cast<Character*>(&fighters[which]);
}

class FakeSaveData : public FlowSaveData {
public:
    CallLog* log = nullptr;
    // money and spawnIndex start at values the flow does not write in these tests, so a write of 0
    // or 30 can be told from no write at all.
    int level = 1, money = -1, spawnIndex = 5, revives = 0;
    bool moneySaved = false;
    Settings settings;

    int Level() const override { return level; }
    // Stores the value as well as logging it, so a later Level() call sees the new level just as
    // it would with real save data.
    void SaveLevel(int value) override {
        level = value;
        log->push_back("SaveLevel " + std::to_string(value));
    }
    // The save flag goes into both the log text and moneySaved, because a payout must be kept
    // while the reset on leaving the level must not.
    void SetMoneyAmountReceived(int value, bool save) override {
        money = value;
        moneySaved = save;
        log->push_back("Money " + std::to_string(value) + (save ? " saved" : " unsaved"));
    }
    void SetSpawnIndex(int value) override {
        spawnIndex = value;
        log->push_back("SpawnIndex " + std::to_string(value));
    }
    int RevivesCount() const override { return revives; }
    void SaveRevivesCount(int value) override {
        revives = value;
        log->push_back("SaveRevives " + std::to_string(value));
    }
    Settings LoadSettings() const override { return settings; }
};

class FakePublisher : public FlowPublisher {
public:
    CallLog* log = nullptr;
    bool showBanner = false, rateApp = false, interstitials = false;

    bool IsShowBanner() const override { return showBanner; }
    bool IsRateAppPopup() const override { return rateApp; }
    bool IsInterStartLevelEnded() const override { return interstitials; }
    void TrackLevelStarted(int level) override { Add("LevelStarted", level); }
    void TrackLevelCompleted(int level, int score) override { Add("LevelCompleted", level, score); }
    void TrackLevelFailed(int level, int score) override { Add("LevelFailed", level, score); }
    void TrackChunkStarted(const std::string& c, int level) override {
        Add("ChunkStarted " + c, level);
    }
    void TrackChunkCompleted(const std::string& c, int level) override {
        Add("ChunkCompleted " + c, level);
    }
    void TrackChunkFailed(const std::string& c, int level) override {
        Add("ChunkFailed " + c, level);
    }
    void ShowBanner() override { log->push_back("ShowBanner"); }
    void HideBanner() override { log->push_back("HideBanner"); }
    void ShowRateApp() override { log->push_back("RateApp"); }
    // The placement is used as an index, so the names must follow the enum's order and cover each
    // of its values.
    void ShowInterstitial(FlowInterstitial placement) override {
        static const char* names[] = {"Before", "After", "Fail"};
        log->push_back(std::string("Interstitial ") + names[static_cast<int>(placement)]);
    }

private:
    // The default of -1 means "no second number" and is left out of the text. A score of 0 is
    // still printed, as in "LevelCompleted 1 0".
    void Add(const std::string& what, int a, int b = -1) {
        log->push_back(what + " " + std::to_string(a) + (b >= 0 ? " " + std::to_string(b) : ""));
    }
};

class FakeStage : public FlowStage {
public:
    CallLog* log = nullptr;
    float adrenalin = 0.0f;
    bool spawnFails = false;
    // The callback from the latest WalkToFinish, held until Arrive() so that a test can look at
    // the flow in the middle of the walk.
    std::function<void()> pendingArrival;

    engine::Task<Character*> SpawnPlayer() override {
        log->push_back("SpawnPlayer");
        // A fresh source for each call, because one stage serves several level loads in a test and
        // each spawn needs a task of its own. The task is already settled when it is returned.
        source_ = {};
        if (spawnFails) {
            source_.Fail("no template");
        } else {
            source_.Succeed(FakeFighter(0));
        }
        return source_.task();
    }
    void FollowPlayer(Character&) override { log->push_back("FollowPlayer"); }
    float Adrenalin(const Character&) const override { return adrenalin; }
    void WalkToFinish(Character&, std::function<void()> arrived) override {
        log->push_back("WalkToFinish");
        pendingArrival = std::move(arrived);
    }
    void StartCombat(Character&, Character& boss) override {
        // Logs "?" for any fighter other than index 1, so passing the wrong one shows up as a text
        // mismatch.
        log->push_back(&boss == FakeFighter(1) ? "StartCombat boss" : "StartCombat ?");
    }
    void ShowResult(Character&) override { log->push_back("ShowResult"); }
    void WearItem(Character&, const std::string& id) override { log->push_back("Wear " + id); }

    // Empties pendingArrival before making the call, so one walk arrives once and a walk started
    // from inside the callback is not lost. Calling it with no walk pending throws
    // std::bad_function_call.
    void Arrive() { std::exchange(pendingArrival, {})(); }

private:
    engine::TaskSource<Character*> source_;
};

class FakeProgress : public FlowProgress {
public:
    CallLog* log = nullptr;
    // Left empty, these mean that there is no bar to show; a test fills one to follow it through
    // to FakeScreens.
    std::optional<ProgressBarInfo> elementBar, skinBar;
    // Returned by reference, so a test raises this very event to play the part of the player
    // picking an item.
    engine::Event<std::string> itemSelected;

    std::optional<ProgressBarInfo> AddElementPieces() override {
        log->push_back("AddElementPieces");
        return elementBar;
    }
    std::optional<ProgressBarInfo> AdvanceEnemyList() override {
        log->push_back("AdvanceEnemyList");
        return skinBar;
    }
    engine::Event<std::string>& ItemSelected() override { return itemSelected; }
};

class FakeScreens : public FlowScreens {
public:
    CallLog* log = nullptr;
    // Kept outside the log because the log text names only the outcome, not the bars that came
    // with it.
    std::optional<ProgressBarInfo> lastElementBar, lastSkinBar;
    std::function<void()> reviveDeclined;

    void ShowCompletedSequence(bool isWin, bool bySelf, std::optional<ProgressBarInfo> element,
                               std::optional<ProgressBarInfo> skin) override {
        log->push_back(std::string("Sequence ") + (isWin ? "win" : "lose") +
                       (bySelf ? " bySelf" : ""));
        lastElementBar = element;
        lastSkinBar = skin;
    }
    void ShowCombatHud() override { log->push_back("CombatHud"); }
    // Holds on to the decline callback, so the test decides when, or whether, the player turns the
    // revive down.
    void ShowRevive(std::function<void()> declined) override {
        log->push_back("ReviveScreen");
        reviveDeclined = std::move(declined);
    }
};

class FakeScenes : public FlowScenes {
public:
    CallLog* log = nullptr;
    // Only logs and loads nothing, so the current level scene stays until the test unloads it.
    void LoadLevelScene(int level) override {
        log->push_back("LoadLevelScene " + std::to_string(level));
    }
};

class FakeAudio : public FlowAudio {
public:
    CallLog* log = nullptr;
    void SetHapticsEnabled(bool on) override { log->push_back(Switch("Haptics", on)); }
    void SetMusicEnabled(bool on) override { log->push_back(Switch("Music", on)); }
    void SetSoundsEnabled(bool on) override { log->push_back(Switch("Sounds", on)); }
    void PlaySound(const std::string& name) override { log->push_back("Sound " + name); }

private:
    static std::string Switch(const char* what, bool on) {
        return std::string(what) + (on ? " on" : " off");
    }
};

}  // namespace game::testing
