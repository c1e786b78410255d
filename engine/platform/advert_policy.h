#pragma once

#include <string_view>

#include "engine/core/result.h"

namespace engine {

// How simulated adverts end when no person closes them (headless runs): watched to the end,
// closed early, or never available.
enum class AdvertPolicy { Watch, Cancel, Unavailable };

// Reads "watch", "cancel" or "unavailable".
Result<AdvertPolicy> ParseAdvertPolicy(std::string_view text);
std::string_view AdvertPolicyName(AdvertPolicy policy);

}  // namespace engine
