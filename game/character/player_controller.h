#pragma once

#include <functional>

#include "game/character/char_controller.h"

#include "engine/core/connections.h"

namespace game {

// The player's fighter: steering and taps from CharInput, the run from the bus's
// GamePlayStarted, and the fighter's death, health and revive back onto the bus.
class PlayerController : public CharController {
public:
    void OnAttacking();
    void OnPlayerDied(bool isSelf);
    void OnHealthUpdated(float health, float maxHealth);
    void OnRevive(bool isRevived);
    // At the finish: steering ends and the fighter walks to targetDistance on the centre line;
    // callBack runs on arrival.
    void SetMoveToPoint(float targetDistance, std::function<void()> callBack);

    template <class V>
    void Reflect(V&) {}

    // Setup is public for a player spawned outside the level flow (tests, tools).
    void Setup() override;

private:
    void OnMoveAxis(float axis) { OnCharacterMove(axis); }
    void StartRunning() { StartMoving(); }

    bool _isSetUp = false;
    engine::Connection _steering;  // until the fighter walks to a point by itself
    engine::Connections _connections;
};

}  // namespace game
