#pragma once

#include <filesystem>
#include <memory>

#include "app/command_line.h"
#include "engine/core/result.h"
#include "engine/core/world.h"

namespace app {

class InstalledContent;

// Who ends a simulated advert: a person pressing its close button in the window, or the
// advert policy of the command line in a headless run.
enum class AdvertCloser { Person, Policy };

// The game booted into a world, the same way with or without a window: the publishing SDK
// started, the game's content installed and the persistent scene built, whose scene
// controller loads the stored level once the SDK is up.
class GameSession {
public:
    static engine::Result<std::unique_ptr<GameSession>> Boot(
        const Options& options, const std::filesystem::path& dataFolder, AdvertCloser closer);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::World& world() { return world_; }
    const std::filesystem::path& assetsRoot() const { return assetsRoot_; }

private:
    GameSession(const Options& options, const std::filesystem::path& dataFolder,
                AdvertCloser closer);

    engine::World world_;
    std::filesystem::path assetsRoot_;
    std::unique_ptr<InstalledContent> content_;  // uninstalled before the world goes
};

}  // namespace app
