/*
 * Handles the press of a restart button: it reports the level as failed, may show an interstitial,
 * then asks the scene controller to fade into the scene the sequence gives for the saved level.
 * When there is no controller or no sequence, the active scene is reloaded directly, with no
 * report and no advert.
 */
#include "game/ui/level_restart_button.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/math.h"
#include "game/core/game_controller.h"
#include "game/persistence/player_data.h"
#include "game/remote/brennik_manager.h"
#include "game/remote/brennik_wrapper.h"
#include "game/scenes/scene_controller.h"

namespace game {

void LevelRestartButton::Awake() {
    if (button) _connections += button->onClick.Subscribe<&LevelRestartButton::Restart>(this);
}

void LevelRestartButton::Restart() {
    if (_isPressed) return;
    // Set before any of the work below and not cleared here, so a double tap cannot report the
    // failure or load the scene twice.
    _isPressed = true;
    SceneController* scenes = SceneController::Instance();
    LevelSequenceSetup* sequence = scenes ? scenes->LevelSequence() : nullptr;
    if (sequence == nullptr) {
        ReloadActiveScene();
        return;
    }
    const int level = PlayerData::Instance().level.Value();
    const GameController* flow = GameController::Instance();
    const float adrenalin = flow ? flow->PlayerAdrenalinCurrency() : 0.0f;
    BrennikWrapper::TrackLevelFailed(level, engine::math::RoundToInt(adrenalin));
    if (BrennikManager::IsInterStartLevelEnded()) {
        BrennikWrapper::ShowInterstitial(BrennikManager::InterLevelRestart);
    }
    scenes->LoadSceneByFade(sequence->GetLevel(level).SceneName());
}

// A level opened on its own, without the persistent scene, starts again by its build index.
void LevelRestartButton::ReloadActiveScene() {
    engine::World& w = world();
    engine::Scene& current = w.activeScene();
    // The name is copied out before the unload, because current refers to the very scene that is
    // about to go.
    const std::string name = w.SceneNameByBuildIndex(current.buildIndex());
    if (name.empty()) {
        engine::Log::Error("LevelRestartButton: scene '" + current.name() + "' cannot be reloaded");
        return;
    }
    w.UnloadScene(current);
    if (engine::Scene* reloaded = w.LoadScene(name)) w.SetActiveScene(*reloaded);
}

}  // namespace game
