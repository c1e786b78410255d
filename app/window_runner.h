#pragma once

#include <filesystem>

#include "app/command_line.h"

namespace app {

// Runs the game in a window drawn with OpenGL, the mouse as the finger. With --screenshot it
// steps at a fixed 1/60 s, writes the frame after --frames N (default 1) and exits; F12
// writes one into the data folder while playing. Closing the window saves and exits 0.
int RunWindow(const Options& options, const std::filesystem::path& dataFolder);

}  // namespace app
