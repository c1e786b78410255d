#pragma once

#include "game/ui/combat_hud_screen.h"
#include "game/ui/hud_screen.h"
#include "game/ui/level_start_screen.h"
#include "game/ui/settings_screen.h"
#include "game/ui/ui_screen.h"

// Screens of the result queue whose contents belong to other parts of the interface: the
// reward screens and the chest game. The panel manager names them by type; a level scene that
// lacks one skips its step of the queue.
namespace game {

class NewHatScreen : public UIScreen {};
class NewSkinScreen : public UIScreen {};
class NewElementScreen : public UIScreen {};
class ChestReadyScreen : public UIScreen {};
class ChestScreen : public UIScreen {};

}  // namespace game
