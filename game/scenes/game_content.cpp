#include "game/scenes/game_content.h"

#include <utility>

namespace game {
namespace {
std::unique_ptr<GameContent>& InstalledContent() {
    static std::unique_ptr<GameContent> content;
    return content;
}
}  // namespace

GameContent::GameContent(engine::World& world, GameContentSettings settings)
    : database_({.root = std::move(settings.assetsRoot)}),
      scenes_(world, database_, settings.sceneLoad),
      addressables_(world, database_, settings.addressables) {}

GameContent* GameContent::Installed() {
    return InstalledContent().get();
}

void GameContent::Install(std::unique_ptr<GameContent> content) {
    InstalledContent() = std::move(content);
}

}  // namespace game
