#pragma once

#include <string_view>

namespace game {

// The version string of this build of the application.
std::string_view ApplicationVersion();

}  // namespace game
