#include "game/character/char_input.h"

#include "engine/core/world.h"
#include "game/core/game_event_manager.h"

namespace game {

void CharInput::Start() {
    _connections +=
        GameEventManager::Instance().AfterUpdated.Subscribe<&CharInput::UpdateInput>(this);
}

const engine::Touch* CharInput::FirstTouch() const {
    const engine::Input& input = world().input();
    if (input.touchCount() == 0) return nullptr;
    const engine::Touch& first = input.GetTouch(0);
    // A finger on a panel laid over the game is that panel's alone.
    return input.IsClaimed(first.fingerId) ? nullptr : &first;
}

bool CharInput::IsPointerDown() const {
    const engine::Touch* touch = FirstTouch();
    return touch != nullptr && touch->phase == engine::TouchPhase::Began;
}

bool CharInput::IsPointerUp() const {
    const engine::Touch* touch = FirstTouch();
    return touch != nullptr && touch->phase == engine::TouchPhase::Ended;
}

float CharInput::Axis() const {
    const engine::Touch* touch = FirstTouch();
    const float width = world().input().screenSize().x;
    if (touch == nullptr || width <= 0) return 0;
    return touch->position.x / width;
}

bool CharInput::IsDragLost() const {
    const engine::Touch* touch = FirstTouch();
    return touch == nullptr || touch->phase == engine::TouchPhase::Canceled;
}

void CharInput::UpdateInput() {
    if (IsPointerDown()) {
        _previousAxisPoint = Axis();
        _isPressed = true;
    }
    // A cancelled touch ends the drag as a release does; left pressed, the next frame would
    // read the missing touch as x = 0 and throw the fighter sideways.
    if (IsPointerUp() || (_isPressed && IsDragLost())) {
        OnMoveAxis.Raise(0);
        _isPressed = false;
    } else if (_isPressed) {
        const float x = Axis();
        OnMoveAxis.Raise(_previousAxisPoint - x);
        _previousAxisPoint = x;
    }
    if (IsAttackingPointerUp()) OnAttacking.Raise();
}

}  // namespace game
