#pragma once

#include <filesystem>

#include "app/command_line.h"

namespace app {

// Runs the game with no window at a fixed 1/60 s per frame, as fast as the CPU allows.
int RunHeadless(const Options& options, const std::filesystem::path& dataFolder);

}  // namespace app
