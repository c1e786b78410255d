#pragma once

#include <string>
#include <vector>

namespace app {

// What one check of the asset folder met: what it found sound, and every failure, one line
// each naming the file and member. A check goes on past a failure to find the others.
template <class Sound>
struct AssetCheck {
    Sound sound{};
    std::vector<std::string> failures;
};

}  // namespace app
