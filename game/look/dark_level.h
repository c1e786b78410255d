#pragma once

namespace game {

// Whether the level being played is the dark variant of its scenery (its skinIndex is 1).
// False for a level scene opened without the scene controller.
bool IsDarkLevel();

}  // namespace game
