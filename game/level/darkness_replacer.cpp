/*
 * Swaps the image's sprite once at start, on a dark level only.
 */
#include "game/level/darkness_replacer.h"

#include "game/level/dark_level.h"

namespace game {

void DarknessReplacer::Start() {
    if (image && IsDarkLevel()) image->sprite = sprite;
}

}  // namespace game
