#pragma once

#include <string>

#include "engine/core/connections.h"
#include "engine/core/coroutine.h"
#include "engine/core/event.h"
#include "game/core/scene_singleton.h"

namespace game {

class Character;

// Runs one level from the moment its scene starts until the player leaves it: spawns the player,
// drives the three-phase frame tick, and reacts to the first tap, the finish line, the deaths of
// the two fighters, the revive offer and the result screen's buttons.
class GameController : public SceneSingleton<GameController> {
public:
    // Raised once the player has been spawned.
    static inline engine::Event<> OnLevelLoaded;

    static Character* Player();
    // The player's adrenalin (0..1) x 100.
    float PlayerAdrenalinCurrency() const;
    bool isLevelStarted() const { return _isLevelStarted; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Coroutine StartLevel();
    void SubscribeFlow();
    void ApplySettings();

    void OnLevelStarted();
    void OnCombatStarted(Character* target);
    void OnLevelCompleted(bool isEnemyDiedBySelf);
    void OnLevelFailed(bool isPlayerDiedBySelf);
    void OnLevelEnded();
    void OnLevelRestartedAfterFail();
    void OnReviveAvailable();
    void OnItemSelected(std::string id);
    void LoadLevelScene();
    int AdrenalinScore() const;

    Character* _player = nullptr;
    bool _isLevelStarted = false;
    engine::Connections _connections;
};

}  // namespace game
