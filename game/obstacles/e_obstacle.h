#pragma once

namespace game {

// What an obstacle on the road is; stored and written as its integer value. The level content
// tool reads the values from this file, so each member keeps its written `= N`.
enum class EObstacle {
    None = 0,
    Barrel = 1,
    Rocket = 2,
    Trampoline = 3,
    Roulette = 4,
    Key = 5,
    Hat = 6
};

}  // namespace game
