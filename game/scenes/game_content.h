#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/addressables.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/scene_loader.h"

namespace engine {
class World;
}

namespace game {

struct GameContentSettings {
    std::filesystem::path assetsRoot = "assets";
    engine::assets::SceneLoadSettings sceneLoad;
    engine::assets::AddressablesSettings addressables;
};

// The game's content: the asset database, the scene loader over it and the addressable
// templates, made once at start-up for the world the game runs in and installed, so game code
// reaches them through Installed(). Asset types are registered by the caller.
class GameContent {
public:
    GameContent(engine::World& world, GameContentSettings settings);
    GameContent(const GameContent&) = delete;
    GameContent& operator=(const GameContent&) = delete;

    // The installed content, or null (a test or tool that runs without one).
    static GameContent* Installed();
    // Replaces the installed content (null uninstalls). Uninstall before its world goes.
    static void Install(std::unique_ptr<GameContent> content);

    engine::assets::AssetDatabase& database() { return _database; }
    engine::assets::SceneLoader& scenes() { return _scenes; }
    engine::assets::Addressables& addressables() { return _addressables; }

private:
    engine::assets::AssetDatabase _database;
    engine::assets::SceneLoader _scenes;
    engine::assets::Addressables _addressables;
};

}  // namespace game
