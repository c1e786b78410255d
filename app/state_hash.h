#pragma once

#include <cstdint>

namespace engine {
class World;
}

namespace app {

// A fingerprint of the running game: every object's place and motion, the fighters' health
// and the save's level and money, so two runs that ought to be the same can be compared frame
// by frame and the first frame they part named.
std::uint64_t StateHash(engine::World& world);

}  // namespace app
