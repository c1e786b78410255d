#include "app/headless_runner.h"

#include <cstdio>
#include <memory>

#include "app/game_asset_types.h"
#include "engine/core/world.h"
#include "engine/platform/publishing_sdk.h"
#include "game/remote/assets_root.h"
#include "game/remote/brennik_configuration.h"
#include "game/remote/default_remote_data.h"
#include "game/scenes/game_content.h"

namespace app {
namespace {
constexpr float kHeadlessStep = 1.0f / 60.0f;
constexpr long kDefaultFrames = 600;
constexpr const char* kPersistentScene = "scenes/Persistent";

// The game's content, installed for as long as the run's world lives.
class InstalledContent {
public:
    InstalledContent(engine::World& world, std::filesystem::path assetsRoot) {
        game::GameContentSettings settings;
        settings.assetsRoot = std::move(assetsRoot);
        game::GameContent::Install(std::make_unique<game::GameContent>(world, std::move(settings)));
        RegisterGameAssetTypes(content().database());
    }
    ~InstalledContent() { game::GameContent::Install(nullptr); }
    InstalledContent(const InstalledContent&) = delete;
    InstalledContent& operator=(const InstalledContent&) = delete;

    game::GameContent& content() const { return *game::GameContent::Installed(); }
};

// The persistent scene: the balancing defaults the game configuration is built from, then the
// scene asset with the scene controller, which starts the first level load once the SDK is up.
engine::Result<void> BuildPersistentScene(engine::World& world, game::GameContent& content) {
    if (auto registered = content.scenes().RegisterScenes("scenes"); !registered) {
        return registered;
    }
    world.CreateObjectInScene("DefaultRemoteData", world.persistentScene())
        .AddComponent<game::DefaultRemoteData>()
        .LoadAuthoredAssets(content.database());
    return content.scenes().BuildPersistentScene(kPersistentScene);
}
}  // namespace

int RunHeadless(const Options& options, const std::filesystem::path& dataFolder) {
    // Initialization
    engine::WorldSettings settings;
    settings.seed = options.seed;
    engine::World world(settings);
    engine::SdkConfiguration sdk = game::MakeBrennikConfiguration();
    sdk.dataFolder = dataFolder;
    sdk.remoteConfigFile = options.remoteConfig;
    sdk.advertPolicy = options.ads;
    engine::PublishingSdk::Start(world, std::move(sdk));
    const InstalledContent installed(world, options.assetsDir.empty()
                                                ? game::DefaultAssetsRoot()
                                                : std::filesystem::path(options.assetsDir));
    if (const auto built = BuildPersistentScene(world, installed.content()); !built) {
        std::fprintf(stderr, "game: %s\n", built.error().c_str());
        return 1;
    }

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
