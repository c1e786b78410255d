#pragma once

#include "game/core/scene_singleton.h"

namespace game {

enum class FinishState { None = 0, Boss = 1 };

// Says whether a boss waits at this level's finish.
class FinishStateManager : public SceneSingleton<FinishStateManager> {
public:
    FinishState defaultState = FinishState::Boss;

    FinishState finishState() const { return defaultState; }

    template <class V>
    void Reflect(V& v) {
        v("defaultState", defaultState);
    }
};

}  // namespace game
