/*
 * Checks the level once, in Start, and skips an unlinked image.
 */
#include "game/look/darkness_replacer.h"

#include "game/look/dark_level.h"

namespace game {

void DarknessReplacer::Start() {
    if (image && IsDarkLevel()) image->sprite = sprite;
}

}  // namespace game
