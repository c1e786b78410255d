#pragma once

#include "game/core/road_services.h"

namespace game {

// The road's keys, counted by the ChestsManager beside it.
class ChestsRoadKeys : public RoadKeys {
public:
    int KeysCount() const override;
    void SetKeysCount(int count) override;
    int LevelsToNewKey() const override;
    bool IsChestGameAvailable() const override;
};

}  // namespace game
