/*
 * Takes a level from spawning the player to loading the next scene, with _player and
 * _isLevelStarted as the state its handlers share. Start runs a coroutine that spawns the fighter
 * and only then subscribes to the bus, so the handlers have a player to work on. The first tap
 * opens the level, the finish line starts a fight or completes the level outright, and a death
 * closes it. The result screen's buttons then load the level scene again. Stage, save, publisher,
 * screens and audio are ports that may be null, so they are checked before use.
 */
#include "game/core/game_controller.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/integer.h"
#include "engine/math/math.h"
#include "game/core/chunk_manager.h"
#include "game/core/game_event_manager.h"
#include "game/core/level_flow_ports.h"

namespace game {
namespace {
// Paid when the player reaches a finish with no boss to fight.
constexpr int kMoneyWithoutBoss = 30;

// Passing false reports a chunk that is still open as completed, not failed: when combat starts,
// the road chunk is closed as completed first.
void TrackChunkStarted(const char* chunk) {
    if (ChunkManager* chunks = ChunkManager::Instance()) chunks->TrackChunkStarted(chunk, false);
}

void ShowInterstitialIfWanted(FlowInterstitial placement) {
    FlowPublisher* publisher = FlowPublisher::Instance();
    if (publisher && publisher->IsInterStartLevelEnded()) publisher->ShowInterstitial(placement);
}
}  // namespace

// Null without a controller, and until StartLevel has spawned the fighter.
Character* GameController::Player() {
    const GameController* controller = Instance();
    return controller ? controller->_player : nullptr;
}

float GameController::PlayerAdrenalinCurrency() const {
    const FlowStage* stage = FlowStage::Instance();
    return stage && _player ? stage->Adrenalin(*_player) * 100.0f : 0.0f;
}

// Adrenalin of 0.427 gives 42.7 and a score of 43; without a stage or a player the score is 0.
int GameController::AdrenalinScore() const {
    return engine::math::RoundToInt(PlayerAdrenalinCurrency());
}

void GameController::Start() {
    StartCoroutine(StartLevel());
}

// A failed spawn ends the coroutine before SubscribeFlow, so this controller then answers no taps,
// deaths or buttons, although Update still ticks the bus.
engine::Coroutine GameController::StartLevel() {
    FlowStage* stage = FlowStage::Instance();
    if (stage == nullptr) {
        engine::Log::Error("GameController: the level has no stage to spawn the player on");
        co_return;
    }
    const engine::Result<Character*> spawned = co_await stage->SpawnPlayer();
    if (!spawned.ok() || spawned.value() == nullptr) {
        engine::Log::Error("GameController: the player could not be spawned: " +
                           (spawned.ok() ? std::string("no fighter") : spawned.error()));
        co_return;
    }
    // Set before OnLevelLoaded is raised, so that its subscribers can already get the fighter from
    // Player().
    _player = spawned.value();
    stage->FollowPlayer(*_player);
    OnLevelLoaded.Raise();
    SubscribeFlow();
    ApplySettings();
    if (FlowAudio* audio = FlowAudio::Instance()) audio->PlaySound("sfx_city");
}

void GameController::SubscribeFlow() {
    GameEventManager& bus = GameEventManager::Instance();
    _connections += bus.PlayerDead.Subscribe<&GameController::OnLevelFailed>(this);
    _connections += bus.EnemyDead.Subscribe<&GameController::OnLevelCompleted>(this);
    _connections += bus.FirstTapDetected.Subscribe<&GameController::OnLevelStarted>(this);
    _connections += bus.PlayerGroundedOnFinish.Subscribe<&GameController::OnCombatStarted>(this);
    _connections += bus.LevelContinueButtonClicked.Subscribe<&GameController::OnLevelEnded>(this);
    _connections +=
        bus.LevelRestartButtonClicked.Subscribe<&GameController::OnLevelRestartedAfterFail>(this);
    _connections += bus.ReviveAvailable.Subscribe<&GameController::OnReviveAvailable>(this);
    if (FlowProgress* progress = FlowProgress::Instance()) {
        _connections += progress->ItemSelected().Subscribe<&GameController::OnItemSelected>(this);
    }
}

void GameController::ApplySettings() {
    const FlowSaveData* save = FlowSaveData::Instance();
    FlowAudio* audio = FlowAudio::Instance();
    // Settings are read from the save and applied to the audio port, so both must exist; otherwise
    // the audio port keeps its current state.
    if (save == nullptr || audio == nullptr) return;
    const FlowSaveData::Settings settings = save->LoadSettings();
    audio->SetHapticsEnabled(settings.isVibrationEnabled);
    audio->SetMusicEnabled(settings.isMusicEnabled);
    audio->SetSoundsEnabled(settings.isSoundEnabled);
}

// The order is the contract of the tick: Updated is raised after BeforeUpdated and before
// AfterUpdated in the same frame. It does not depend on _isLevelStarted, so the bus also ticks
// before the first tap and behind the result screen.
void GameController::Update() {
    GameEventManager& bus = GameEventManager::Instance();
    bus.OnBeforeUpdated();
    bus.OnUpdated();
    bus.OnAfterUpdated();
}

void GameController::OnLevelStarted() {
    // A repeated tap event while the level runs must not report the start or raise GamePlayStarted
    // again.
    if (_isLevelStarted) return;
    _isLevelStarted = true;
    TrackChunkStarted(ChunkType::Road);
    FlowPublisher* publisher = FlowPublisher::Instance();
    if (publisher) publisher->TrackLevelStarted(SavedLevel());
    GameEventManager::Instance().OnGamePlayStarted();
    if (publisher) {
        if (publisher->IsShowBanner()) {
            publisher->ShowBanner();
        } else {
            publisher->HideBanner();
        }
    }
}

// A null target means that no boss waits. Both cases walk the player to the finish and differ in
// what the arrival callback does: start the fight, or complete the level.
void GameController::OnCombatStarted(Character* target) {
    FlowStage* stage = FlowStage::Instance();
    if (stage == nullptr || _player == nullptr) return;
    std::function<void()> arrival;
    if (target != nullptr) {
        TrackChunkStarted(ChunkType::Combat);
        // The walk takes frames; the level may be left before it ends.
        arrival = [self = engine::Handle<GameController>(this), target] {
            FlowStage* arrivedStage = FlowStage::Instance();
            if (!self || arrivedStage == nullptr || self->_player == nullptr) return;
            arrivedStage->StartCombat(*self->_player, *target);
            GameEventManager::Instance().OnCombatStarted();
            if (FlowScreens* screens = FlowScreens::Instance()) screens->ShowCombatHud();
        };
    } else {
        if (FlowSaveData* save = FlowSaveData::Instance()) {
            save->SetMoneyAmountReceived(kMoneyWithoutBoss, true);
        }
        arrival = [self = engine::Handle<GameController>(this)] {
            // Goes through the same completion as a boss's death, so saving, progress and the
            // result screen work alike with and without a fight.
            if (self) self->OnLevelCompleted(false);
        };
    }
    stage->WalkToFinish(*_player, std::move(arrival));
}

void GameController::OnLevelCompleted(bool /*isEnemyDiedBySelf*/) {
    // The flag lets one outcome through: once a death has ended the level, a second one, such as
    // both fighters dying together, is ignored here and in OnLevelFailed.
    if (!_isLevelStarted) return;
    _isLevelStarted = false;
    FlowPublisher* publisher = FlowPublisher::Instance();
    FlowSaveData* save = FlowSaveData::Instance();
    // Must come before SaveLevel below: finishing level 7 is reported as 7, and only then is 8
    // stored.
    if (publisher) publisher->TrackLevelCompleted(SavedLevel(), AdrenalinScore());
    if (FlowStage* stage = FlowStage::Instance(); stage && _player) stage->ShowResult(*_player);
    if (save) save->SetSpawnIndex(0);

    // Both stay empty without a progress port, and the result screen is still shown.
    std::optional<ProgressBarInfo> elementBar, skinBar;
    if (FlowProgress* progress = FlowProgress::Instance()) {
        elementBar = progress->AddElementPieces();
        skinBar = progress->AdvanceEnemyList();
    }
    if (FlowScreens* screens = FlowScreens::Instance()) {
        screens->ShowCompletedSequence(true, false, elementBar, skinBar);
    }
    // The level number is raised and saved before any advert can interrupt the app.
    if (save) {
        // The addition saturates, so a stored level at the top of int stays there instead of
        // wrapping to a negative number.
        save->SaveLevel(engine::math::SaturatingAdd(save->Level(), 1));
        save->SaveRevivesCount(0);
    }
    if (publisher && publisher->IsRateAppPopup()) publisher->ShowRateApp();
    ShowInterstitialIfWanted(FlowInterstitial::LevelCompletedBefore);
}

// Leaves the saved level and the revive count alone, so the restart button loads the same level
// again, whereas completion has already moved the save on to the next.
void GameController::OnLevelFailed(bool isPlayerDiedBySelf) {
    if (!_isLevelStarted) return;
    _isLevelStarted = false;
    if (FlowPublisher* publisher = FlowPublisher::Instance()) {
        publisher->TrackLevelFailed(SavedLevel(), AdrenalinScore());
    }
    if (FlowScreens* screens = FlowScreens::Instance()) {
        screens->ShowCompletedSequence(false, isPlayerDiedBySelf, std::nullopt, std::nullopt);
    }
}

void GameController::OnLevelEnded() {
    ShowInterstitialIfWanted(FlowInterstitial::LevelCompletedAfter);
    LoadLevelScene();
}

void GameController::OnLevelRestartedAfterFail() {
    ShowInterstitialIfWanted(FlowInterstitial::LevelFail);
    LoadLevelScene();
}

void GameController::LoadLevelScene() {
    if (FlowScenes* scenes = FlowScenes::Instance()) {
        scenes->LoadLevelScene(SavedLevel());
        return;
    }
    // Opened on its own, without the persistent scene: reload this scene by its build index.
    engine::World& w = world();
    engine::Scene& current = gameObject().scene();
    // World, scene and name are fetched before the unload, because this controller belongs to the
    // scene being unloaded. An empty name stops here, while the current scene is still loaded.
    const std::string name = w.SceneNameByBuildIndex(current.buildIndex());
    if (name.empty()) {
        engine::Log::Error("GameController: scene '" + current.name() + "' cannot be reloaded");
        return;
    }
    w.UnloadScene(current);
    if (engine::Scene* reloaded = w.LoadScene(name)) w.SetActiveScene(*reloaded);
}

void GameController::OnReviveAvailable() {
    if (FlowScreens* screens = FlowScreens::Instance()) {
        screens->ShowRevive([] {
            // The callback runs later, when the bus may be gone, so its existence is asked before
            // Instance() is used.
            if (GameEventManager::IsExist()) GameEventManager::Instance().OnReviveClicked(false);
        });
    }
    // Counts offers, not accepted revives: the count rises as soon as the screen is requested, and
    // completing a level sets it back to 0.
    if (FlowSaveData* save = FlowSaveData::Instance()) {
        save->SaveRevivesCount(engine::math::SaturatingAdd(save->RevivesCount(), 1));
    }
}

void GameController::OnItemSelected(std::string id) {
    FlowStage* stage = FlowStage::Instance();
    if (stage && _player) stage->WearItem(*_player, id);
}

void GameController::OnDestroy() {
    // Resets the amount OnCombatStarted may have set for a finish without a boss, so it does not
    // carry over into the next level.
    if (FlowSaveData* save = FlowSaveData::Instance()) save->SetMoneyAmountReceived(0, false);
}

}  // namespace game
