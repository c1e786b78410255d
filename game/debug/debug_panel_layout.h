#pragma once

#include <array>

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/debug/debug_panel.h"

namespace game {

// The speeds the panel's speed button gives the player in turn: fast to skip a road, slow to
// watch one, then the shipped player's own speed again.
inline constexpr std::array<float, 3> kDebugCharacterSpeeds{18.0f, 4.5f, 9.0f};

// Builds the testers' panel, closed, into the scene: a canvas above the level's screens and
// under the loading fader whose presses stay off the game, a column of buttons at the right edge
// clear of the run's HUD and the player's steering, the scene's name over them and the
// statistics overlay at the bottom left.
DebugPanel& BuildDebugPanel(engine::World& world, engine::Scene& scene);

}  // namespace game
