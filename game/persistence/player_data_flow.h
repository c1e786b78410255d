#pragma once

#include "game/core/level_flow_ports.h"

namespace game {

// The level flow's save keys, kept in PlayerData.
class PlayerDataFlow : public FlowSaveData {
public:
    int Level() const override;
    void SaveLevel(int level) override;
    void SetMoneyAmountReceived(int money, bool save) override;
    void SetSpawnIndex(int index) override;
    int RevivesCount() const override;
    void SaveRevivesCount(int count) override;
    Settings LoadSettings() const override;
};

}  // namespace game
