/*
 * Returns the folder fixed at build time by the GAME_ASSETS_DIR macro.
 */
#include "game/remote/assets_root.h"

namespace game {

std::filesystem::path DefaultAssetsRoot() {
    return GAME_ASSETS_DIR;
}

}  // namespace game
