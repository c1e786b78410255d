#pragma once

#include "game/core/scene_singleton.h"

// What the panel manager asks of the chest game, which sits beside the result screens. The area
// that owns it provides the component; a missing one answers "nothing to offer".
namespace game {

class ChestGamePort : public SceneSingleton<ChestGamePort> {
public:
    // Enough keys are held for the chest game after a win.
    virtual bool IsChestGameAvailable() = 0;
};

}  // namespace game
