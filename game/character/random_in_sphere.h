#pragma once

#include "engine/core/random.h"
#include "engine/math/math.h"

namespace game {

// A point drawn evenly from the ball of the given radius around the origin.
engine::Vector3 RandomInsideSphere(engine::Random& random, float radius);

}  // namespace game
