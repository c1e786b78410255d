#pragma once

#include "game/ui/ui_screen.h"

namespace game {

// The result queue's step for a newly won hat; its contents come with the hat reward screen.
class NewHatScreen : public UIScreen {};

}  // namespace game
