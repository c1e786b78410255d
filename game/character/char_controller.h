#pragma once

#include "engine/core/component.h"
#include "engine/core/connection.h"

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
    // Derived classes call this first.
    virtual void Setup();

    Character* _character = nullptr;

private:
    void OnLevelLoaded() { Setup(); }

    engine::Connection _levelLoaded;  // until the fighter is set up
};

}  // namespace game
