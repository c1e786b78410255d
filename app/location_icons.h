#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/result.h"
#include "engine/gl/pixels.h"

namespace app {

// A location's picture for the start screen's location row: a small landscape in a rounded
// square, painted from its theme ("city", "desert", "harbour", "volcano"). An unknown theme
// is an error naming it.
engine::Result<engine::gl::Pixels> PaintLocation(std::string_view theme, int size);

// Paints the picture of every location the level sequences name ("picture:icons/location_X"
// is theme X) into the folder as location_X.png; prints why and returns false on a location
// with no theme of its own or a file that cannot be written.
bool RenderLocationIcons(const std::filesystem::path& assetsRoot,
                         const std::filesystem::path& folder);

}  // namespace app
