#include "game/economy/chests_manager.h"

#include <algorithm>

#include "game/persistence/player_data.h"

namespace game {

void ChestsManager::SetKeysCount(int count) {
    const int held = std::max(0, std::min(count, KeysToChestGame()));
    if (held >= _keysCount) OnKeysCountIncreased.Raise(held);
    _keysCount = held;
}

void ChestsManager::Awake() {
    SceneSingleton::Awake();
    PlayerData& data = PlayerData::Instance();
    _keysCount = std::max(0, std::min(data.keysCount.Value(), KeysToChestGame()));
    _connections += data.level.OnSaved.Subscribe<&ChestsManager::OnLevelSaved>(this);
}

void ChestsManager::OnLevelSaved(const int&) {
    StoredValue<int>& keys = PlayerData::Instance().keysCount;
    keys.SetValue(_keysCount);
    keys.Save();
}

}  // namespace game
