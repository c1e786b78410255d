#pragma once

#include <filesystem>

#include "app/asset_check.h"

namespace app {

struct MediaCounts {
    int fonts = 0;
    int clips = 0;
    int pictures = 0;
};

// Decodes every font (.ttf), sound clip (.wav) and picture (.png) under root the way the game
// reads them; counts those that decode, and names each that does not with what is wrong.
AssetCheck<MediaCounts> CheckMediaFiles(const std::filesystem::path& root);

}  // namespace app
