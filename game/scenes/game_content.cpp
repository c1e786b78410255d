/*
 * Builds the scene loader and addressables over one shared asset database, and keeps the installed
 * instance in a function-local static that owns it.
 */
#include "game/scenes/game_content.h"

#include <utility>

namespace game {
namespace {
std::unique_ptr<GameContent>& InstalledContent() {
    static std::unique_ptr<GameContent> content;
    return content;
}
}  // namespace

// _database is declared before the two members that take it, so it is built first and destroyed
// last.
GameContent::GameContent(engine::World& world, GameContentSettings settings)
    : _database({.root = std::move(settings.assetsRoot)}),
      _scenes(world, _database, settings.sceneLoad),
      _addressables(world, _database, settings.addressables) {}

GameContent* GameContent::Installed() {
    return InstalledContent().get();
}

void GameContent::Install(std::unique_ptr<GameContent> content) {
    InstalledContent() = std::move(content);
}

}  // namespace game
