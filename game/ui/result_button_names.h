#pragma once

#include <string>

// The object names of the result screens' buttons: what a person sees as captions, the bot
// and tests press by name.
namespace game::result_buttons {

inline constexpr const char* kWinContinue = "WinContinueButton";
inline constexpr const char* kWinMultiply = "WinMultiplyButton";
inline constexpr const char* kWinBoost = "WinBoostButton";
inline constexpr const char* kLoseRestart = "LoseRestartButton";
inline constexpr const char* kCombatLoseRestart = "CombatLoseRestartButton";
inline constexpr const char* kCombatLoseMultiply = "CombatLoseMultiplyButton";
inline constexpr const char* kRevive = "ReviveButton";
inline constexpr const char* kReviveNo = "ReviveNoButton";
inline constexpr const char* kNewSkinReward = "NewSkinRewardButton";
inline constexpr const char* kNewSkinDiscard = "NewSkinDiscardButton";
inline constexpr const char* kNewHatReward = "NewHatRewardButton";
inline constexpr const char* kNewHatDiscard = "NewHatDiscardButton";
inline constexpr const char* kNewElementReward = "NewElementRewardButton";
inline constexpr const char* kNewElementDiscard = "NewElementDiscardButton";
inline constexpr const char* kNewElementClaim = "NewElementClaimButton";
inline constexpr const char* kChestOpen = "ChestOpenButton";
inline constexpr const char* kChestAddKeys = "ChestAddKeysButton";
inline constexpr const char* kChestNoThanks = "ChestNoThanksButton";
inline constexpr const char* kChestContinue = "ChestContinueButton";

// The chest game's chests, counted from 0 in the grid's order.
inline std::string ChestCell(int index) {
    return "ChestCell" + std::to_string(index);
}

}  // namespace game::result_buttons
