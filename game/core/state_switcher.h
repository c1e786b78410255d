#pragma once

#include <vector>

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

// The objects that make up one state.
struct StateSwitcherData {
    std::vector<engine::assets::Link<engine::GameObject>> stateObjects;

    template <class V>
    void Reflect(V& v) {
        v("stateObjects", stateObjects);
    }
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

    template <class V>
    void Reflect(V& v) {
        v("objects", objects);
        v("initialState", initialState);
        v("initiateOnStart", initiateOnStart);
    }

protected:
    void Start() override;

private:
    int _currentState = 0;
};

}  // namespace game
