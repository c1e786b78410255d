#pragma once

#include "game/ui/ui_screen.h"

namespace game {

// The result queue's step for a newly unlocked element; its contents come with the element reward
// screen.
class NewElementScreen : public UIScreen {};

}  // namespace game
