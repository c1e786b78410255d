#pragma once

#include <string>

#include "game/core/pumping_type.h"

// The object names of the buttons and switches around a run: what the bot and tests press.
namespace game::hud_buttons {

inline constexpr const char* kStartTapArea = "StartTapArea";
inline constexpr const char* kSettings = "SettingsButton";
inline constexpr const char* kSettingsClose = "SettingsCloseButton";
inline constexpr const char* kVibrationToggle = "VibrationToggle";
inline constexpr const char* kSoundToggle = "SoundToggle";
inline constexpr const char* kMusicToggle = "MusicToggle";
inline constexpr const char* kLevelRestart = "LevelRestartButton";
// The offline income panel over the start screen: multiplied for an advert, or taken as it is.
inline constexpr const char* kIncomeMultiply = "IncomeMultiplyButton";
inline constexpr const char* kIncomeNo = "IncomeNoButton";

// "PumpingDamage", "PumpingHealth", "PumpingSpeed": one upgrade's button as a whole.
inline std::string PumpingElementName(PumpingType type) {
    const char* kind = type == PumpingType::HEALTH   ? "Health"
                       : type == PumpingType::DAMAGE ? "Damage"
                                                     : "Speed";
    return std::string("Pumping") + kind;
}

// "PumpingDamageButton" / "PumpingHealthButton" (buy with money) and
// "PumpingDamageAdvertButton" / "PumpingHealthAdvertButton" (take it for an advert).
inline std::string PumpingButton(PumpingType type, bool advert = false) {
    return PumpingElementName(type) + (advert ? "AdvertButton" : "Button");
}

}  // namespace game::hud_buttons
