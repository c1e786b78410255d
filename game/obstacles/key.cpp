/*
 * Decides at initiation whether this level has a key, and adds one to the key count when the key
 * is applied. Initiate gathers the current values, while the static IsShownOnLevel judges by its
 * arguments alone.
 */
#include "game/obstacles/key.h"
#include "game/core/road_services.h"

#include "engine/platform/haptics.h"
#include "game/persistence/player_data.h"
#include "game/remote/brennik_game_config.h"
#include "game/remote/brennik_manager.h"
#include "game/road/road_sound.h"

namespace game {

float Key::Radius() const {
    return BrennikGameConfig::Current().elementsRadius;
}

// With 3 levels per key, level 6 qualifies (6 % 3 is 0) and level 7 does not (remainder 1). The
// check for a positive divisor runs first, so the modulo never divides by zero.
bool Key::IsShownOnLevel(int level, bool isChestsAvailable, int levelsToNewKey,
                         bool isChestGameAvailable) {
    // No levels per key means no level earns one.
    const bool isKeyLevel = levelsToNewKey > 0 && level % levelsToNewKey == 0;
    return isChestsAvailable && isKeyLevel && !isChestGameAvailable;
}

void Key::Initiate() {
    Obstacle::Initiate();
    const RoadKeys* keys = RoadKeys::Instance();
    const bool shown =
        keys != nullptr &&
        IsShownOnLevel(PlayerData::Instance().level.Value(), BrennikManager::IsChestsAvailable(),
                       keys->LevelsToNewKey(), keys->IsChestGameAvailable());
    if (!shown) Disable();
}

void Key::Apply() {
    // Checked before the base Apply clears the flag, so a repeated call adds no second key.
    if (!IsActive()) return;
    Obstacle::Apply();
    if (RoadKeys* keys = RoadKeys::Instance()) keys->SetKeysCount(keys->KeysCount() + 1);
    engine::Haptics::Device().Impact(engine::ImpactStyle::Light);
    PlayRoadSound("sfx_element_up");
    PlayRoadSound("sfx_key_up");
}

}  // namespace game
