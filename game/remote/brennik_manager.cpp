/*
 * Answers the game's feature questions by comparing the stored level or inventory with the
 * configuration in force. Nothing is cached here: both are read again on every call, so an answer
 * can change as the player advances.
 */
#include "game/remote/brennik_manager.h"

#include <algorithm>

#include "game/persistence/player_data.h"
#include "game/remote/brennik_game_config.h"

namespace game {
namespace {

const BrennikGameConfig& Config() {
    return BrennikGameConfig::Current();
}
int Level() {
    return PlayerData::Instance().level.Value();
}

}  // namespace

bool BrennikManager::IsInterStartLevelEnded() {
    // Strictly greater: with the default of 2, level 2 still gives false and level 3 is the first
    // to give true.
    return Level() > Config().interStartLevel;
}
bool BrennikManager::IsRateAppPopup() {
    return Level() > Config().rateStartLevel;
}
bool BrennikManager::IsShowBanner() {
    // Includes the start level itself: with the default of 2, the banner is due from level 2.
    return Level() >= Config().bannerStartLevel;
}

bool BrennikManager::IsNewElementReward() {
    const auto& inventory = PlayerData::Instance().inventory.Value();
    // Counts inventory entries, not distinct elements; with the default of 4, three entries give
    // false and four give true.
    const auto elements = std::count_if(inventory.begin(), inventory.end(), [](const auto& item) {
        return item.itemType == ItemType::Elements;
    });
    return elements >= Config().elementRewardStartFrom;
}

bool BrennikManager::IsCancelElementEnabled() {
    return IsOn(Config().isCancelElementEnabled);
}
bool BrennikManager::IsUseElementsHud() {
    return IsOn(Config().isUseElementsHud);
}
bool BrennikManager::IsElementUnlockedWithAds() {
    return IsOn(Config().isElementUnlockedWithAds);
}
bool BrennikManager::IsUseUnlockElementsButton() {
    return IsOn(Config().isUseUnlockElementsButton);
}
bool BrennikManager::IsNewSkinBarAvailable() {
    return IsOn(Config().isNewSkinBarAvailable);
}
bool BrennikManager::IsChestsAvailable() {
    return IsOn(Config().isChestsAvailable);
}
bool BrennikManager::UseGreyRewardedButtons() {
    return IsOn(Config().useGreyRewardedButtons);
}

}  // namespace game
