/*
 * Passes the road's key calls on to the ChestsManager, looked up anew at each call. Without a
 * manager the counts read 0, no chest game is available and a new count is dropped.
 */
#include "game/economy/chests_road_keys.h"

#include "game/economy/chests_manager.h"

namespace game {

int ChestsRoadKeys::KeysCount() const {
    const ChestsManager* chests = ChestsManager::Instance();
    return chests ? chests->KeysCount() : 0;
}

void ChestsRoadKeys::SetKeysCount(int count) {
    // The manager clamps the count, so KeysCount may afterwards give less than was set here.
    if (ChestsManager* chests = ChestsManager::Instance()) chests->SetKeysCount(count);
}

int ChestsRoadKeys::LevelsToNewKey() const {
    ChestsManager* chests = ChestsManager::Instance();
    return chests ? chests->LevelsToNewKey() : 0;
}

bool ChestsRoadKeys::IsChestGameAvailable() const {
    ChestsManager* chests = ChestsManager::Instance();
    return chests && chests->IsChestGameAvailable();
}

}  // namespace game
