#pragma once

#include <functional>

namespace engine {
class World;
}

namespace engine::assets {

// Runs step once per frame, in the frame's continuation phase, until it returns true. The
// first run is in the current frame when its continuation phase is still ahead (a call from
// Update), else in the next frame; never inside this call.
void RepeatEachFrame(World& world, std::function<bool()> step);

}  // namespace engine::assets
