#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

// The objects that make up one state.
struct StateSwitcherData {
    std::vector<engine::ObjectHandle> stateObjects;
};

// Shows one of several groups of objects.
class StateSwitcher : public engine::Component {
public:
    std::vector<StateSwitcherData> objects;
    int initialState = 0;
    bool initiateOnStart = false;

    // Activates exactly the objects of targetState; false when it already is the state.
    bool SwitchState(int targetState, bool force);
    int currentState() const { return _currentState; }

protected:
    void Start() override;

private:
    int _currentState = 0;
};

}  // namespace game
