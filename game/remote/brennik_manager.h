#pragma once

#include <string_view>

namespace game {

// The remote configuration as named yes/no answers, and the advert placement names.
// "level" is the stored level number, starting at 1.
class BrennikManager {
public:
    static constexpr std::string_view InterLevelFail = "ad_interstitial_levelfail";
    static constexpr std::string_view InterLevelRestart = "ad_interstitial_levelrestart";
    static constexpr std::string_view InterLevelCompletedBefore =
        "ad_interstitial_levelcompletedbefore";
    static constexpr std::string_view InterLevelCompletedAfter =
        "ad_interstitial_levelcompletedafter";
    static constexpr std::string_view RewardAddElement = "ad_rewarded_addelement";
    static constexpr std::string_view RewardAddSkin = "ad_rewarded_addskin";
    static constexpr std::string_view RewardAddHat = "ad_rewarded_addhat";
    static constexpr std::string_view RewardUnlockSkin = "ad_rewarded_unlockskin";
    static constexpr std::string_view RewardUnlockElement = "ad_rewarded_unlockelement";
    static constexpr std::string_view RewardUnlockElementButton = "ad_rewarded_unlockelementbutton";
    static constexpr std::string_view RewardPumpingDamage = "ad_rewarded_pumpingdamage";
    static constexpr std::string_view RewardPumpingHealth = "ad_rewarded_pumpinghealth";
    static constexpr std::string_view RewardMultiplyMoney = "ad_rewarded_multiplymoney";
    static constexpr std::string_view RewardOfflineIncomeMult = "ad_rewarded_offlineincomemult";
    static constexpr std::string_view RewardRevive = "ad_rewarded_revive";
    static constexpr std::string_view RewardElementBoost = "ad_rewarded_elementboost";
    static constexpr std::string_view RewardAddKeys = "ad_rewarded_addkeys";

    // level > interStartLevel
    static bool IsInterStartLevelEnded();
    // level > rateStartLevel
    static bool IsRateAppPopup();
    // level >= bannerStartLevel
    static bool IsShowBanner();
    // Owned elements (inventory entries of type Elements) >= elementRewardStartFrom.
    static bool IsNewElementReward();
    static bool IsCancelElementEnabled();
    static bool IsUseElementsHud();
    static bool IsElementUnlockedWithAds();
    static bool IsUseUnlockElementsButton();
    static bool IsNewSkinBarAvailable();
    static bool IsChestsAvailable();
    static bool UseGreyRewardedButtons();

    // An integer switch of the remote configuration: 1 is on, anything else off.
    static constexpr bool IsOn(int remoteSwitch) { return remoteSwitch == 1; }
};

}  // namespace game
