/*
 * Creates the boss on waking and watches for the end of the run. Each Update until the finish
 * compares the player's distance with the finish distance and calls Finish once it is greater. The
 * distances build on one another: a finish at 200 with enemyOffset 10 and targetOffset -3 puts the
 * boss at 210 and the player's goal at 207. Boss and player are held as handles, so their getters
 * can return null.
 */
#include "game/stage/finish_controller.h"

#include "engine/assets/asset_database.h"
#include "engine/assets/instantiate.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/character/char_movement.h"
#include "game/character/character.h"
#include "game/combat/enemy_controller.h"
#include "game/core/finish_state_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_event_manager.h"
#include "game/scenes/game_content.h"

namespace game {

void FinishController::Awake() {
    SceneSingleton::Awake();
    const FinishStateManager* finishState = FinishStateManager::Instance();
    // Without a finish state manager the boss is still made; a manager blocks it only when its
    // default state is not Boss.
    if (finishState && finishState->defaultState != FinishState::Boss) return;
    GameContent* content = GameContent::Installed();
    if (!enemyTemplate.isSet() || !content) return;
    auto boss = content->database().Load(enemyTemplate);
    if (!boss) {
        engine::Log::Error("FinishController: " + boss.error());
        return;
    }
    CreateEnemy(*boss.value());
}

void FinishController::CreateEnemy(const engine::assets::TemplateAsset& boss) {
    GameContent* content = GameContent::Installed();
    engine::GameObject& enemy = engine::assets::Instantiate(
        world(), boss, &transform(), content ? &content->database().buildHooks() : nullptr);
    auto& placer = enemy.AddComponent<PathObjectPlacer>();
    // The distance is worked out once, here, so the offset and the finish placer must be set
    // before the boss is created.
    placer.distance = EnemyDistance();
    placer.offset = 0;
    placer.height = 0;
    placer.isAlign = false;
    _enemy = enemy.GetComponent<Character>();
    _enemyController = enemy.GetComponent<EnemyController>();
    if (!_enemyController) _enemyController = &enemy.AddComponent<EnemyController>();
}

float FinishController::FinishDistance() const {
    // Without a placer the line lies at 0, and any distance above 0 counts as past it.
    return finishPlacer ? finishPlacer->Distance() : 0.0f;
}

void FinishController::SetPlayerMovement(CharMovement* movement) {
    _playerMovement = movement;
}

Character* FinishController::Enemy() const {
    return _enemy.Get();
}

EnemyController* FinishController::BossController() const {
    return _enemyController.Get();
}

CharMovement* FinishController::PlayerMovement() {
    // The lookup repeats while the handle is empty, so calls made before the player exists return
    // null and a later one finds it.
    if (!_playerMovement) {
        if (Character* player = GameController::Player()) _playerMovement = player->Movement();
    }
    return _playerMovement.Get();
}

void FinishController::Update() {
    if (_isFinished) return;
    const CharMovement* movement = PlayerMovement();
    if (movement && movement->DistanceTraveled() > FinishDistance()) Finish();
}

void FinishController::Finish() {
    if (_isFinished) return;
    // Set before the event goes out, so a listener that calls Finish again stops at the check
    // above.
    _isFinished = true;
    GameEventManager::Instance().OnPlayerGroundedOnFinish(_enemy.Get());
    for (const auto& particles : finishParticles) {
        if (particles) particles->Play();
    }
}

}  // namespace game
