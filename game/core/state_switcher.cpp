/*
 * Shows one indexed group of objects and hides the others, on request or at start.
 */
#include "game/core/state_switcher.h"

namespace game {

bool StateSwitcher::SwitchState(int targetState, bool force) {
    if (targetState == _currentState && !force) return false;
    for (size_t i = 0; i < objects.size(); ++i) {
        const bool active = static_cast<int>(i) == targetState;
        for (const auto& object : objects[i].stateObjects) {
            if (object) object->SetActive(active);
        }
    }
    _currentState = targetState;
    return true;
}

void StateSwitcher::Start() {
    // Forced, since _currentState begins at 0 and an initialState of 0 would otherwise return
    // early.
    if (initiateOnStart) SwitchState(initialState, true);
}

}  // namespace game
