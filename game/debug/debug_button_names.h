#pragma once

// The object names of the testers' panel and its buttons: what tests and a scripted tap press.
namespace game::debug_buttons {

inline constexpr const char* kPanel = "DebugPanel";
inline constexpr const char* kAddSkin = "DebugAddSkin";
inline constexpr const char* kAddHat = "DebugAddHat";
inline constexpr const char* kAddElement = "DebugAddElement";
inline constexpr const char* kAddAllSkins = "DebugAddAllSkins";
inline constexpr const char* kAddAllHats = "DebugAddAllHats";
inline constexpr const char* kAddAllElements = "DebugAddAllElements";
inline constexpr const char* kSetHudEnable = "DebugSetHudEnable";
inline constexpr const char* kSetSpeed = "DebugSetSpeed";
inline constexpr const char* kNextLevel = "DebugNextLevel";
inline constexpr const char* kReloadLevel = "DebugReloadLevel";
inline constexpr const char* kMovePlayerToFinish = "DebugMovePlayerToFinish";
inline constexpr const char* kResetGamePrefs = "DebugResetGamePrefs";
inline constexpr const char* kAddKeys = "DebugAddKeys";
// The labels: the frame rate and fighters' numbers, and the active scene's name.
inline constexpr const char* kStatistics = "DebugStatistics";
inline constexpr const char* kSceneName = "DebugSceneName";

}  // namespace game::debug_buttons
