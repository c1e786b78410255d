#include "game/persistence/player_data_flow.h"

#include "engine/storage/key_value_store.h"
#include "game/persistence/player_data.h"
#include "game/persistence/won_level_pay.h"

namespace game {
namespace {

template <class T>
void Store(StoredValue<T>& value, T stored, bool save = true) {
    value.SetValue(std::move(stored));
    if (save) value.Save();
}

}  // namespace

int PlayerDataFlow::Level() const {
    return PlayerData::Instance().level.Value();
}

// The flow saves the level only for a win, so the win's pay is kept with it until the result
// screens credit it.
void PlayerDataFlow::SaveLevel(int level) {
    won_level_pay::SaveWithLevel(level);
    // A won level is settled: a log damaged from here on can only cost the next one.
    engine::KeyValueStore::Device().Checkpoint();
}

void PlayerDataFlow::SetMoneyAmountReceived(int money, bool save) {
    Store(PlayerData::Instance().moneyAmountReceived, money, save);
}

void PlayerDataFlow::SetSpawnIndex(int index) {
    Store(PlayerData::Instance().spawnIndex, index, false);
}

int PlayerDataFlow::RevivesCount() const {
    return PlayerData::Instance().revivesCount.Value();
}

void PlayerDataFlow::SaveRevivesCount(int count) {
    Store(PlayerData::Instance().revivesCount, count);
}

FlowSaveData::Settings PlayerDataFlow::LoadSettings() const {
    const save::Settings& stored = PlayerData::Instance().settings.Value();
    return {stored.isVibrationEnabled, stored.isMusicEnabled, stored.isSoundEnabled};
}

}  // namespace game
