#include "app/game_session.h"

#include "app/game_asset_types.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/publishing_sdk.h"
#include "engine/platform/trace.h"
#include "engine/ui/event_system.h"
#include "engine/ui/font_library.h"
#include "game/debug/debug_panel_layout.h"
#include "game/economy/items_catalogue.h"
#include "game/persistence/won_level_pay.h"
#include "game/remote/assets_root.h"
#include "game/remote/brennik_configuration.h"
#include "game/remote/default_remote_data.h"
#include "game/room/skins_room_preview.h"
#include "game/scenes/game_content.h"

namespace app {
namespace {
constexpr const char* kPersistentScene = "scenes/Persistent";

engine::WorldSettings SettingsFor(const Options& options) {
    engine::WorldSettings settings;
    settings.seed = options.seed;
    return settings;
}

// The persistent scene: the balancing defaults the game configuration is built from, then the
// scene asset with the scene controller, which starts the first level load once the SDK is up.
engine::Result<void> BuildPersistentScene(engine::World& world, game::GameContent& content) {
    if (auto registered = content.scenes().RegisterScenes("scenes"); !registered) {
        return registered;
    }
    world.CreateObjectInScene("DefaultRemoteData", world.persistentScene())
        .AddComponent<game::DefaultRemoteData>()
        .LoadAuthoredAssets(content.database());
    // Touches reach the screens of every level through one event system; every text finds its
    // fonts in the game's assets.
    engine::GameObject& interface =
        world.CreateObjectInScene("Interface Services", world.persistentScene());
    interface.AddComponent<engine::ui::EventSystem>();
    interface.AddComponent<engine::ui::FontLibrary>().root = content.database().root();
    return content.scenes().BuildPersistentScene(kPersistentScene);
}
}  // namespace

// The game's content, installed for as long as the run's world lives.
class InstalledContent {
public:
    InstalledContent(engine::World& world, std::filesystem::path assetsRoot) {
        game::GameContentSettings settings;
        settings.assetsRoot = std::move(assetsRoot);
        game::GameContent::Install(std::make_unique<game::GameContent>(world, std::move(settings)));
        RegisterGameAssetTypes(content().database());
    }
    ~InstalledContent() {
        game::ItemsCatalogue::Install({});
        game::GameContent::Install(nullptr);
    }
    InstalledContent(const InstalledContent&) = delete;
    InstalledContent& operator=(const InstalledContent&) = delete;

    game::GameContent& content() const { return *game::GameContent::Installed(); }

    // Every inventory, element generator and boss roster starts from the catalogue, so a game
    // without it would own nothing and offer nothing: a catalogue that does not load stops the
    // boot with its file and member named.
    engine::Result<void> InstallCatalogue() const {
        auto stacks = game::ItemsCatalogue::Load(content().database());
        if (!stacks) return engine::Error{stacks.error()};
        game::ItemsCatalogue::Install(std::move(stacks).value());
        return {};
    }
};

GameSession::GameSession(const Options& options, const std::filesystem::path& dataFolder,
                         AdvertCloser closer)
    : world_(SettingsFor(options)),
      assetsRoot_(options.assetsDir.empty() ? game::DefaultAssetsRoot()
                                            : std::filesystem::path(options.assetsDir)) {
    engine::SdkConfiguration sdk = game::MakeBrennikConfiguration();
    sdk.dataFolder = dataFolder;
    sdk.remoteConfigFile = options.remoteConfig;
    sdk.advertPolicy = options.ads;
    sdk.advertsWaitForClose = closer == AdvertCloser::Person;
    engine::PublishingSdk::Start(world_, std::move(sdk));
    // The window plays through the sound device; a headless run records what it would hear.
    engine::audio::AudioSystem::Start(
        world_, {.clipsRoot = assetsRoot_ / "audio",
                 .output = options.headless ? engine::audio::AudioOutput::Silent
                                            : engine::audio::AudioOutput::Device});
    content_ = std::make_unique<InstalledContent>(world_, assetsRoot_);
}

GameSession::~GameSession() {
    content_.reset();
}

engine::Result<std::unique_ptr<GameSession>> GameSession::Boot(
    const Options& options, const std::filesystem::path& dataFolder, AdvertCloser closer) {
    std::unique_ptr<GameSession> session(new GameSession(options, dataFolder, closer));
    if (auto installed = session->content_->InstallCatalogue(); !installed) {
        return engine::Error{installed.error()};
    }
    // Before the persistent scene, so its first saves and sounds are in it.
    if (!options.trace.empty()) {
        if (auto started = engine::Trace::Start(session->world_, options.trace); !started) {
            return engine::Error{started.error()};
        }
    }
    if (auto built = BuildPersistentScene(session->world_, session->content_->content()); !built) {
        return engine::Error{built.error()};
    }
    // The app may have ended on the result screens of a won level, with its pay not yet in the
    // wallet; the persistent scene's analytics hear it as the income it is.
    game::won_level_pay::CreditUnsettled();
    // Every build carries the testers' panel, closed unless asked for.
    game::BuildDebugPanel(session->world_, session->world_.persistentScene())
        .SetOpen(options.debug);
    if (options.showRoom) {
        engine::World& world = session->world_;
        world.CreateObjectInScene("Skins Room Preview", world.persistentScene())
            .AddComponent<game::SkinsRoomPreview>()
            .view = *options.showRoom;
    }
    return session;
}

}  // namespace app
