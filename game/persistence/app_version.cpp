/*
 * Returns GAME_APP_VERSION as a view, so callers get no copy.
 */
#include "game/persistence/app_version.h"

namespace game {

std::string_view ApplicationVersion() {
    return GAME_APP_VERSION;
}

}  // namespace game
