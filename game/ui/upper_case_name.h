#pragma once

#include <string>
#include <string_view>

namespace game {

// An item's name as the reward screens print it: in capitals, like every title of the game.
// Only ASCII letters change; the catalogues name items in plain English.
std::string UpperCaseName(std::string_view name);

}  // namespace game
