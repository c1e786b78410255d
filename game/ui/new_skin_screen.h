#pragma once

#include "game/ui/ui_screen.h"

namespace game {

// The result queue's step for a newly won skin; its contents come with the skin reward screen.
class NewSkinScreen : public UIScreen {};

}  // namespace game
