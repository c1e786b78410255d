#pragma once

#include <filesystem>
#include <string>

#include "engine/core/result.h"

namespace engine {

// Reads a remote configuration file: one JSON object. Returns the object as compact JSON
// text, or a reason that names the file and, for a text that does not parse, the line and
// column where reading stopped.
Result<std::string> ReadRemoteConfigFile(const std::filesystem::path& path);

}  // namespace engine
