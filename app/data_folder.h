#pragma once

#include <filesystem>
#include <string>

namespace app {

// The folder for saves and logs: the one asked for, else the user data folder
// ($XDG_DATA_HOME/element-runner, or ~/.local/share/element-runner), else ./data.
std::filesystem::path ResolveDataFolder(const std::string& requested);

}  // namespace app
