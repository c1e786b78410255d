#pragma once

namespace engine::buttons {

// The named buttons of Input that whoever drives the game may press. On a phone nothing
// presses them; the window build maps keys to them, headless runs have none.
inline constexpr const char* kJump = "Jump";
// Opens and closes the testers' panel of cheats and statistics.
inline constexpr const char* kDebugPanel = "DebugPanel";

}  // namespace engine::buttons
