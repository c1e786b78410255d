#pragma once

#include <filesystem>

#include "engine/core/result.h"

namespace app {

struct MediaCounts {
    int fonts = 0;
    int clips = 0;
    int pictures = 0;
};

// Decodes every font (.ttf), sound clip (.wav) and picture (.png) under root the way the game
// reads them; the first that does not decode fails, naming its file and what is wrong.
engine::Result<MediaCounts> CheckMediaFiles(const std::filesystem::path& root);

}  // namespace app
