/*
 * Adds pieces to the saved element bar and, once it is full, empties it and grants the element
 * through the inventory. The gain comes from the boost's setup or from the level sequence, with
 * this manager's own setup as the fallback.
 */
#include "game/economy/add_elements_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/math/integer.h"
#include "game/economy/inventory_manager.h"
#include "game/persistence/player_data.h"
#include "game/scenes/scene_controller.h"

namespace game {

int AddElementsManager::MaxPieces() const {
    if (setup.MaxPieces() >= 1) return setup.MaxPieces();
    engine::Log::Warning("AddElementsManager: maxPieces must be 1 or more; a bar of " +
                         std::to_string(AddElementsManagerSetup{}.maxPieces) + " is used");
    return AddElementsManagerSetup{}.maxPieces;
}

// The level sequence's figure goes first; the setup's counts only without a scene controller or a
// sequence.
int AddElementsManager::LevelGain() const {
    if (SceneController* scenes = SceneController::Instance()) {
        if (const LevelSequenceSetup* sequence = scenes->LevelSequence()) {
            return sequence->GetPiecesPerLevel();
        }
    }
    return setup.AddPerLevel();
}

std::pair<float, float> AddElementsManager::AddItemPieces(bool& isNewElement, bool isBoost) {
    const int maxPieces = MaxPieces();
    auto& pieces = PlayerData::Instance().currentElement;
    const int before = pieces.Value();
    const int after =
        engine::math::SaturatingAdd(before, isBoost ? BoostPiecesCount() : LevelGain());
    pieces.SetValue(after);
    // Only the returned fill is capped. In a bar of 100, 90 pieces plus 20 make 110: the caller
    // gets 0.9 and 1.0 to show, while 0 is what gets saved.
    const int shown = std::clamp(after, 0, maxPieces);
    isNewElement = after >= maxPieces;
    if (isNewElement) {
        pieces.SetValue(0);
        InventoryManager::Instance().AddElementOnPoint();
    }
    pieces.Save();
    return {static_cast<float>(before) / static_cast<float>(maxPieces),
            static_cast<float>(shown) / static_cast<float>(maxPieces)};
}

}  // namespace game
