#pragma once

#include "game/road/road_runner.h"

namespace game {

// The level flow's player as the road's runner: its placement, its element layers, its jump
// and its flinch. Without a player there is no placement and every call does nothing.
class PlayerRoadRunner : public RoadRunner {
public:
    engine::Transform* Placement() const override;
    void ApplyDamageFromObstacle(float amount) override;
    void Jump(float height, float forwardSpeed) override;
    void MakeHit() override;
};

}  // namespace game
