#include "game/economy/chests_manager.h"

#include <algorithm>

#include "game/persistence/player_data.h"

namespace game {

// Clamped by hand: std::clamp is undefined for a record whose full set is below none.
int ChestsManager::Held(int count) {
    return std::max(0, std::min(count, KeysToChestGame()));
}

void ChestsManager::SetKeysCount(int count) {
    const int held = Held(count);
    if (held >= _keysCount) OnKeysCountIncreased.Raise(held);
    _keysCount = held;
}

void ChestsManager::Awake() {
    SceneSingleton::Awake();
    PlayerData& data = PlayerData::Instance();
    _keysCount = Held(data.keysCount.Value());
    _connections += data.level.OnSaved.Subscribe<&ChestsManager::OnLevelSaved>(this);
}

void ChestsManager::OnLevelSaved(const int&) {
    StoredValue<int>& keys = PlayerData::Instance().keysCount;
    keys.SetValue(_keysCount);
    keys.Save();
}

}  // namespace game
