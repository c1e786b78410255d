#pragma once

#include <string>

namespace engine {
class World;
}

namespace app {

// The window's answer to a failed load: a screen over everything (the fader too) that says the
// game cannot go on and why, naming the file and member, until the player closes the window.
void ShowErrorScreen(engine::World& world, const std::string& message);

}  // namespace app
