#pragma once

#include <filesystem>

namespace app {

// Loads every asset file under root with all game types known, follows the sounds by name and
// decodes every font, clip and picture; prints every failure to stderr, one line each naming the
// file and member, and returns 1, or says how many files are sound and returns 0.
int CheckAssets(const std::filesystem::path& root);

}  // namespace app
