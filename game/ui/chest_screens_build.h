#pragma once

#include "engine/core/transform.h"

// The chest game's two screens, built in code under the reward screens' layout.
namespace game::chest_screens {

// The announcement with the skins room's chest and the open button, then the grid of chests
// with the best prize shown apart; both start hidden.
void Build(engine::Transform& parent);

}  // namespace game::chest_screens
