/*
 * Picks the first candidate folder that is named, in order of preference, without checking or
 * creating anything on disk.
 */
#include "app/data_folder.h"

#include <cstdlib>

namespace app {
namespace {
constexpr const char* kFolderName = "element-runner";
}

std::filesystem::path ResolveDataFolder(const std::string& requested) {
    if (!requested.empty()) return requested;
    // Set but empty counts as unset, avoiding a relative path.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / kFolderName;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / kFolderName;
    }
    return std::filesystem::path("data");
}

}  // namespace app
