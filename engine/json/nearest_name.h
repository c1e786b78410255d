#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::json {

// The known name a mistyped one most likely meant: the closest by edits (an insertion, a removal
// or a change of one letter, case ignored), when it is close enough to be a slip of the hand
// rather than another word. None when nothing is that close.
std::optional<std::string> NearestName(std::string_view name,
                                       const std::vector<std::string>& known);

}  // namespace engine::json
