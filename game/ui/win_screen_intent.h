#pragma once

#include <functional>
#include <optional>

#include "game/core/progress_bar_info.h"

namespace game {

// What the win screen shows: progress towards the next element and skin (none when there is
// nothing left to earn, or the skin bar is off), and what to do when the element boost
// completes the element.
struct WinScreenIntent {
    std::optional<ProgressBarInfo> elementInfo;
    std::optional<ProgressBarInfo> skinInfo;
    std::function<void()> boostCallback;
};

}  // namespace game
