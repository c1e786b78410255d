#include "game/core/state_switcher.h"

#include "engine/core/game_object.h"

namespace game {

bool StateSwitcher::SwitchState(int targetState, bool force) {
    if (targetState == _currentState && !force) return false;
    for (size_t i = 0; i < objects.size(); ++i) {
        const bool active = static_cast<int>(i) == targetState;
        for (const engine::ObjectHandle& object : objects[i].stateObjects) {
            if (engine::GameObject* target = object.Get()) target->SetActive(active);
        }
    }
    _currentState = targetState;
    return true;
}

void StateSwitcher::Start() {
    if (initiateOnStart) SwitchState(initialState, true);
}

}  // namespace game
