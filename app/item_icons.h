#pragma once

#include <filesystem>

namespace app {

// Draws a square picture of every catalogue item into the folder, named after the item's id,
// and its dark silhouette as "<id>_outline.png" for items not yet owned: a skin as a bust of
// its model (characters/skins/<id without "skin_">), a hat alone (characters/hats/<id without
// "hat_">), an element as its pick-up template. Needs a display (xvfb-run will do); prints
// why and returns 1 when an item's model does not load or a file cannot be written.
int RenderItemIcons(const std::filesystem::path& assetsRoot, const std::filesystem::path& folder);

}  // namespace app
