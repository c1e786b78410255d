#pragma once

#include "game/ui/ui_screen.h"

namespace game {

// The result queue's chest game; its contents come with the chest game.
class ChestScreen : public UIScreen {};

}  // namespace game
