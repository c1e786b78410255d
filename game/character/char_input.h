#pragma once

#include "engine/core/connections.h"
#include "engine/core/event.h"
#include "engine/core/input.h"
#include "game/core/scene_singleton.h"

namespace game {

// The first touch on the screen as a sideways drag and a tap. Read on the bus's AfterUpdated
// tick, so what it reads moves the fighter in the next frame. The mouse and the bot press the
// same engine touches, so all three steer alike.
class CharInput : public SceneSingleton<CharInput> {
public:
    // Sideways drag of this frame in screen widths; positive when the finger moved left.
    engine::Event<float> OnMoveAxis;
    // A touch began.
    engine::Event<> OnAttacking;

    bool IsPointerDown() const;
    bool IsPointerUp() const;
    bool IsAttackingPointerUp() const { return IsPointerDown(); }
    // x of the first touch in screen widths; 0 without a touch.
    float Axis() const;

    void UpdateInput();

    template <class V>
    void Reflect(V&) {}

protected:
    void Start() override;

private:
    // The first touch on the screen, unless a panel over the game has claimed it.
    const engine::Touch* FirstTouch() const;
    // The first touch was cancelled or is gone.
    bool IsDragLost() const;

    bool _isPressed = false;
    float _previousAxisPoint = 0;
    engine::Connections _connections;
};

}  // namespace game
