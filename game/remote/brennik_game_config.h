#pragma once

#include <string>

namespace game {

// The remote game configuration: switches and thresholds, plus one JSON text per balancing
// record. Switches named is... or use... are integers: 1 is on, every other value off.
// A default-constructed config has the scalar defaults and empty record texts; the record
// texts are filled from the authored defaults when the config is built (DefaultRemoteData).
struct BrennikGameConfig {
    int interStartLevel = 2;
    int isHideHealthText = 0;
    int rateStartLevel = 1;
    int bannerStartLevel = 2;
    int elementRewardStartFrom = 4;
    int startLevelInventoryButton = 2;
    int startLevelSkinsButton = 1;
    int isCancelElementEnabled = 0;
    int isUseElementsHud = 0;
    float characterRadius = 0;
    float elementsRadius = 0.45f;
    int isElementUnlockedWithAds = 1;
    int isUseUnlockElementsButton = 1;
    int isNewSkinBarAvailable = 1;
    int isChestsAvailable = 1;
    int useGreyRewardedButtons = 1;
    int levelSequenceIndex = 0;
    std::string enemyPumping;
    std::string playerPumping;
    std::string elementGenerator;
    std::string enemiesList;
    std::string levelSequence;
    std::string chestManager;
    std::string addHatsManager;

    // The configuration in force: the one built by the persistent scene's DefaultRemoteData;
    // while none can be found, the scalar defaults with empty record texts (so every record
    // consumer falls back to its own authored default).
    static const BrennikGameConfig& Current();

    template <class V>
    void Reflect(V& v) {
        v("interStartLevel", interStartLevel);
        v("isHideHealthText", isHideHealthText);
        v("rateStartLevel", rateStartLevel);
        v("bannerStartLevel", bannerStartLevel);
        v("elementRewardStartFrom", elementRewardStartFrom);
        v("startLevelInventoryButton", startLevelInventoryButton);
        v("startLevelSkinsButton", startLevelSkinsButton);
        v("isCancelElementEnabled", isCancelElementEnabled);
        v("isUseElementsHud", isUseElementsHud);
        v("characterRadius", characterRadius);
        v("elementsRadius", elementsRadius);
        v("isElementUnlockedWithAds", isElementUnlockedWithAds);
        v("isUseUnlockElementsButton", isUseUnlockElementsButton);
        v("isNewSkinBarAvailable", isNewSkinBarAvailable);
        v("isChestsAvailable", isChestsAvailable);
        v("useGreyRewardedButtons", useGreyRewardedButtons);
        v("levelSequenceIndex", levelSequenceIndex);
        v("enemyPumping", enemyPumping);
        v("playerPumping", playerPumping);
        v("elementGenerator", elementGenerator);
        v("enemiesList", enemiesList);
        v("levelSequence", levelSequence);
        v("chestManager", chestManager);
        v("addHatsManager", addHatsManager);
    }
};

}  // namespace game
