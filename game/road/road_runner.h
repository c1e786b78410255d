#pragma once

#include "game/core/scene_singleton.h"

namespace engine {
class Transform;
}

namespace game {

// The player's fighter as the road's triggers, obstacles and lifters see it. The level scene
// provides it (PlayerRoadRunner, over the level flow's player); what else the road reaches
// beyond the level is in game/core/road_services.h.
class RoadRunner : public SceneSingleton<RoadRunner> {
public:
    // The fighter's placed transform; null while there is no player.
    virtual engine::Transform* Placement() const = 0;
    // Both element layers lose half the amount each.
    virtual void ApplyDamageFromObstacle(float amount) = 0;
    // A jump already in progress is not restarted.
    virtual void Jump(float height, float forwardSpeed) = 0;
    virtual void MakeHit() = 0;
};

}  // namespace game
