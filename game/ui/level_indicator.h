#pragma once

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

// One dot of the location's row of levels: passed, current or still to come.
class LevelIndicator : public engine::Component {
public:
    enum class State { Passed, Current, Future };

    engine::assets::Link<engine::GameObject> passedLevelImage;
    engine::assets::Link<engine::GameObject> currentLevelImage;
    engine::assets::Link<engine::GameObject> futureLevelImage;

    // Shows exactly the state's image.
    void SetState(State state);

    template <class V>
    void Reflect(V& v) {
        v("passedLevelImage", passedLevelImage);
        v("currentLevelImage", currentLevelImage);
        v("futureLevelImage", futureLevelImage);
    }
};

}  // namespace game
