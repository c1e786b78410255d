#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

// The window's answer to failed loads: a screen over everything (the fader too) that says the
// game cannot go on and why, each failure naming its file and member, until the player closes
// the window. The first few are listed, smaller as they take more room; the rest are counted.
void ShowErrorScreen(engine::World& world, const std::vector<std::string>& failures);

}  // namespace app
