#pragma once

#include <string>

namespace game {

// A progress bar's move from one fraction to another, carried from the level flow to the win
// screen.
struct ProgressBarInfo {
    float currentPos = 0.0f;
    float targetPos = 0.0f;
    std::string icon;
    bool isNew = false;
};

}  // namespace game
