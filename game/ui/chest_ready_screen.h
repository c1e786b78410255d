#pragma once

#include "game/ui/ui_screen.h"

namespace game {

// The result queue's step that announces the chest game; its contents come with the chest game.
class ChestReadyScreen : public UIScreen {};

}  // namespace game
