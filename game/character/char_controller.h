#pragma once

#include "engine/core/component.h"

namespace game {

class Character;

// Drives the Character on its own object; set up once per level load, when the level flow has
// spawned the player.
class CharController : public engine::Component {
public:
    void StartMoving();
    void Attack(bool isPlayer);
    void OnCharacterMove(float axis);
    void OnCharacterMove(float forward, float axis);

    Character* character() const { return _character; }

protected:
    void Awake() override;
    void OnDestroy() override;
    // Derived classes call this first.
    virtual void Setup();

    Character* _character = nullptr;

private:
    void OnLevelLoaded() { Setup(); }

    bool _isWaitingForLevel = false;
};

}  // namespace game
