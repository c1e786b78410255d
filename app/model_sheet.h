#pragma once

#include <filesystem>

namespace app {

// Draws every character model (assets/characters/skins) and every hat (assets/characters/hats,
// each worn by the first character) side by side, posed so that their limbs bend, into a PNG:
// a way to see at a glance that each reads as what it is. Needs a display (xvfb-run will do);
// prints why and returns 1 when a model does not load or nothing can be drawn.
int RenderModelSheet(const std::filesystem::path& assetsRoot, const std::filesystem::path& file);

}  // namespace app
