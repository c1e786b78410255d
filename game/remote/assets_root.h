#pragma once

#include <filesystem>

namespace game {

// Where the design-time assets live: the source tree's assets folder of this build.
std::filesystem::path DefaultAssetsRoot();

}  // namespace game
