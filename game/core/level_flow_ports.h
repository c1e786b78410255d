#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "game/core/progress_bar_info.h"
#include "game/core/scene_singleton.h"

// What the level flow needs from the rest of the game, each as a narrow interface. The flow finds
// each one in the loaded scenes like any scene manager; the areas that own the real behaviour
// (save data, publishing SDK, fighters, screens, scenes, audio) provide the components, and tests
// provide small fakes. A missing one is skipped, as a missing manager always is.
namespace game {

class Character;

// The save keys the flow reads and writes.
class FlowSaveData : public SceneSingleton<FlowSaveData> {
public:
    struct Settings {
        bool isVibrationEnabled = true;
        bool isMusicEnabled = true;
        bool isSoundEnabled = true;
    };
    virtual int Level() const = 0;
    virtual void SaveLevel(int level) = 0;
    virtual void SetMoneyAmountReceived(int money, bool save) = 0;
    virtual void SetSpawnIndex(int index) = 0;  // memory only
    virtual int RevivesCount() const = 0;
    virtual void SaveRevivesCount(int count) = 0;
    virtual Settings LoadSettings() const = 0;
};

// The saved level, or 0 while no save is loaded.
inline int SavedLevel() {
    const FlowSaveData* save = FlowSaveData::Instance();
    return save ? save->Level() : 0;
}

enum class FlowInterstitial { LevelCompletedBefore, LevelCompletedAfter, LevelFail };

// Analytics, adverts and the remote flags that steer them.
class FlowPublisher : public SceneSingleton<FlowPublisher> {
public:
    virtual bool IsShowBanner() const = 0;
    virtual bool IsRateAppPopup() const = 0;
    virtual bool IsInterStartLevelEnded() const = 0;
    virtual void TrackLevelStarted(int level) = 0;
    virtual void TrackLevelCompleted(int level, int score) = 0;
    virtual void TrackLevelFailed(int level, int score) = 0;
    virtual void TrackChunkStarted(const std::string& chunk, int level) = 0;
    virtual void TrackChunkCompleted(const std::string& chunk, int level) = 0;
    virtual void TrackChunkFailed(const std::string& chunk, int level) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowRateApp() = 0;
    virtual void ShowInterstitial(FlowInterstitial placement) = 0;
};

// The level scene's stage: spawning the player, camera and effects, and the fighters' moves.
class FlowStage : public SceneSingleton<FlowStage> {
public:
    virtual engine::Task<Character*> SpawnPlayer() = 0;
    // Points the effects layer and the camera at the freshly spawned player.
    virtual void FollowPlayer(Character& player) = 0;
    virtual float Adrenalin(const Character& fighter) const = 0;
    // Steering stops; the player walks to the finish's target point on the centre line.
    virtual void WalkToFinish(Character& player, std::function<void()> arrived) = 0;
    // The fight begins; the camera turns to the boss.
    virtual void StartCombat(Character& player, Character& boss) = 0;
    virtual void ShowResult(Character& player) = 0;
    // Dresses the player in a selected skin or hat; other items do nothing.
    virtual void WearItem(Character& player, const std::string& itemId) = 0;
};

// Progress settled on a win, and the inventory's selection.
class FlowProgress : public SceneSingleton<FlowProgress> {
public:
    // None when the inventory has no element (skin) on its pointer.
    virtual std::optional<ProgressBarInfo> AddElementPieces() = 0;
    virtual std::optional<ProgressBarInfo> AdvanceEnemyList() = 0;
    virtual engine::Event<std::string>& ItemSelected() = 0;
};

// The panel manager's screens.
class FlowScreens : public SceneSingleton<FlowScreens> {
public:
    virtual void ShowCompletedSequence(bool isWin, bool isPlayerDiedBySelf,
                                       std::optional<ProgressBarInfo> elementBar,
                                       std::optional<ProgressBarInfo> skinBar) = 0;
    virtual void ShowCombatHud() = 0;
    // The revive screen calls declined when the player says no or its countdown runs out.
    virtual void ShowRevive(std::function<void()> declined) = 0;
};

// The persistent scene controller's level loading.
class FlowScenes : public SceneSingleton<FlowScenes> {
public:
    virtual void LoadLevelScene(int level) = 0;
};

// Sound, music and haptics switches.
class FlowAudio : public SceneSingleton<FlowAudio> {
public:
    virtual void SetHapticsEnabled(bool enabled) = 0;
    virtual void SetMusicEnabled(bool enabled) = 0;
    virtual void SetSoundsEnabled(bool enabled) = 0;
    virtual void PlaySound(const std::string& name) = 0;
};

}  // namespace game
