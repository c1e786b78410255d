/*
 * Carries out the panel's cheats on the game's own managers, so that items, progress and saved
 * values change through the code that owns them. The inventory's pointer decides which item comes
 * next, and the stored level number decides which scene is loaded. Managers that may be absent are
 * looked up on each press and skipped when null, so an operation then does only the part it can.
 */
#include "game/debug/debug_tools.h"

#include <limits>
#include <optional>
#include <tuple>

#include "engine/core/world.h"
#include "engine/math/integer.h"
#include "game/character/char_movement.h"
#include "game/character/character.h"
#include "game/core/game_controller.h"
#include "game/core/level_flow_ports.h"
#include "game/economy/chests_manager.h"
#include "game/economy/inventory_manager.h"
#include "game/persistence/player_data.h"
#include "game/scenes/scene_controller.h"
#include "game/stage/finish_controller.h"
#include "game/ui/hud_screen.h"

namespace game {
namespace {

// GrantAll loops for as long as this is true, so a grant passed to it has to change what the
// pointer gives, or the loop would not end.
bool HasItemOnPointer(ItemType type) {
    return InventoryManager::Instance().GetItemOnPointer(type).has_value();
}

// Grants what is on the pointer until the type has nothing left to earn.
void GrantAll(ItemType type, void (DebugTools::*grant)(), DebugTools& tools) {
    while (HasItemOnPointer(type)) (tools.*grant)();
}

}  // namespace

// A granted skin is put on at once; with nothing granted, the current selection stays.
void DebugTools::AddSkin() {
    InventoryManager& inventory = InventoryManager::Instance();
    if (const std::optional<ItemData> skin = inventory.AddSkinOnPoint(false)) {
        inventory.SelectItem(*skin);
    }
}

void DebugTools::AddHat() {
    InventoryManager& inventory = InventoryManager::Instance();
    if (const std::optional<ItemData> hat = inventory.AddHatOnPoint()) inventory.SelectItem(*hat);
}

// Unlocks what the pointer gives without selecting it, unlike the skins and hats.
void DebugTools::AddElement() {
    InventoryManager& inventory = InventoryManager::Instance();
    if (const std::optional<ItemData> element = inventory.GetItemOnPointer(ItemType::Elements)) {
        inventory.UnlockItem(*element);
    }
}

void DebugTools::AddAllSkins() {
    GrantAll(ItemType::Skins, &DebugTools::AddSkin, *this);
}

void DebugTools::AddAllHats() {
    GrantAll(ItemType::Hats, &DebugTools::AddHat, *this);
}

void DebugTools::AddAllElements() {
    GrantAll(ItemType::Elements, &DebugTools::AddElement, *this);
}

void DebugTools::SetHudEnable() {
    _isHudDisabled = !_isHudDisabled;
    // The flag says the HUD is off, so the screen and the overlay are enabled by its opposite.
    const bool enabled = !_isHudDisabled;
    if (HudScreen* hud = world().FindObjectOfType<HudScreen>(true)) hud->SetHudEnable(enabled);
    if (debugInfo) debugInfo->SetActive(enabled);
}

void DebugTools::SetSpeed() {
    // Also keeps the remainder below from dividing by zero.
    if (characterSpeeds.empty()) return;
    if (Character* player = GameController::Player()) {
        player->DebugSetSpeed(characterSpeeds[static_cast<std::size_t>(_currentSpeedIndex)]);
    }
    // With three speeds the index runs 0, 1, 2 and then (2 + 1) % 3 = 0, so the fourth press gives
    // the first speed again.
    _currentSpeedIndex = (_currentSpeedIndex + 1) % static_cast<int>(characterSpeeds.size());
}

void DebugTools::NextLevel() {
    // What a win settles, without its screens.
    if (FlowProgress* progress = FlowProgress::Instance()) {
        std::ignore = progress->AddElementPieces();
        std::ignore = progress->AdvanceEnemyList();
    }
    StoredValue<int>& level = PlayerData::Instance().level;
    // At the largest int the level stays where it is instead of overflowing.
    level.SetValue(engine::math::SaturatingAdd(level.Value(), 1));
    level.Save();
    // The new level is already saved here, so it is kept even when there is no controller to load
    // its scene.
    if (SceneController* scenes = SceneController::Instance()) {
        scenes->LoadLevelScene(level.Value());
    }
}

void DebugTools::ReloadLevel() {
    if (SceneController* scenes = SceneController::Instance()) {
        scenes->LoadLevelScene(PlayerData::Instance().level.Value());
    }
}

void DebugTools::MovePlayerToFinish() {
    const FinishController* finish = FinishController::Instance();
    Character* player = GameController::Player();
    CharMovement* movement = player != nullptr ? player->Movement() : nullptr;
    if (finish == nullptr || movement == nullptr) return;
    // A finish at distance 300 puts the player at 300 - 45 = 255, with some road still to run
    // before the fight.
    movement->SetPosition(finish->TargetDistance() - kFinishApproach);
}

void DebugTools::ResetGamePrefs() {
    PlayerData::ResetData();
    InventoryManager::Instance().StartAfresh();
    // Has to come last: it loads the level named by the stored number, which the reset has just
    // replaced.
    ReloadLevel();
}

void DebugTools::AddKeys() {
    if (ChestsManager* chests = ChestsManager::Instance()) {
        chests->SetKeysCount(std::numeric_limits<int>::max());
    }
}

}  // namespace game
