#pragma once

namespace game {

// The upgrades a player can buy.
enum class PumpingType { NONE = 0, HEALTH = 1, DAMAGE = 2, SPEED = 3 };

}  // namespace game
