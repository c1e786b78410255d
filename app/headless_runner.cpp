#include "app/headless_runner.h"

#include <cstdio>

#include "engine/core/world.h"
#include "engine/platform/publishing_sdk.h"
#include "game/remote/brennik_configuration.h"

namespace app {
namespace {
constexpr float kHeadlessStep = 1.0f / 60.0f;
constexpr long kDefaultFrames = 600;
}  // namespace

int RunHeadless(const Options& options, const std::filesystem::path& dataFolder) {
    engine::WorldSettings settings;
    settings.seed = options.seed;
    engine::World world(settings);
    engine::SdkConfiguration sdk = game::MakeBrennikConfiguration();
    sdk.dataFolder = dataFolder;
    sdk.remoteConfigFile = options.remoteConfig;
    sdk.advertPolicy = options.ads;
    engine::PublishingSdk::Start(world, std::move(sdk));
    world.RegisterScene("Level_Empty", [](engine::Scene&) {});
    engine::Scene* level = world.LoadScene("Level_Empty");
    world.SetActiveScene(*level);

    const long frames = options.frames.value_or(kDefaultFrames);
    for (long frame = 0; frame < frames; ++frame) world.Step(kHeadlessStep);
    std::printf("ran %ld frames (%.1f s of game time) in scene '%s'\n", frames, world.time().time(),
                world.activeScene().name().c_str());
    return 0;
}

}  // namespace app
