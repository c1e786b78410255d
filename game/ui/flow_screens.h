#pragma once

#include "game/ui/ui_screen.h"

// Screens the level flow and the result queue show whose contents belong to other parts of the
// interface: the start screen and HUDs, the reward screens and the chest game. The panel
// manager names them by type; a level scene that lacks one skips its step of the queue.
namespace game {

class LevelStartScreen : public UIScreen {};
class HudScreen : public UIScreen {};
class CombatHudScreen : public UIScreen {};
class SettingsScreen : public UIScreen {};
class NewHatScreen : public UIScreen {};
class NewSkinScreen : public UIScreen {};
class NewElementScreen : public UIScreen {};
class ChestReadyScreen : public UIScreen {};
class ChestScreen : public UIScreen {};

}  // namespace game
