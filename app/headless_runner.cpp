#include "app/headless_runner.h"

#include <cstdio>
#include <memory>

#include "app/game_session.h"
#include "engine/core/world.h"

namespace app {
namespace {
constexpr float kHeadlessStep = 1.0f / 60.0f;
constexpr long kDefaultFrames = 600;
}  // namespace

int RunHeadless(const Options& options, const std::filesystem::path& dataFolder) {
    // Initialization
    auto booted = GameSession::Boot(options, dataFolder);
    if (!booted) {
        std::fprintf(stderr, "game: %s\n", booted.error().c_str());
        return 1;
    }
    engine::World& world = booted.value()->world();

    // The loop
    const long frames = options.frames.value_or(kDefaultFrames);
    const engine::Scene* shownLevel = nullptr;
    for (long frame = 0; frame < frames; ++frame) {
        world.Step(kHeadlessStep);
        const engine::Scene* active = &world.activeScene();
        if (active != shownLevel && active != &world.persistentScene()) {
            std::printf("level scene '%s' loaded at frame %ld\n", active->name().c_str(),
                        frame + 1);
        }
        shownLevel = active;
    }
    std::printf("ran %ld frames (%.1f s of game time) in scene '%s'\n", frames, world.time().time(),
                world.activeScene().name().c_str());
    return 0;
}

}  // namespace app
