#include "engine/assets/frame_pump.h"

#include <utility>

#include "engine/core/world.h"

namespace engine::assets {

void RepeatEachFrame(World& world, std::function<bool()> step) {
    // Work posted while the posted work runs waits for the next frame.
    world.Post([&world, step = std::move(step)]() mutable {
        if (!step()) {
            RepeatEachFrame(world, std::move(step));
        }
    });
}

}  // namespace engine::assets
