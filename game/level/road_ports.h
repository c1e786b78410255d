#pragma once

#include <string_view>

#include "game/core/road_services.h"
#include "game/core/scene_singleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// What the road's triggers, obstacles and lifters reach beyond the level: the player's fighter
// here, sounds, keys and hats in game/core/road_services.h.

// The player's fighter as the road sees it.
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

// The scene's runner; when the scene provides none, a PlayerRoadRunner over the level flow's
// player is made in the active scene (found again while that scene lives).
RoadRunner* CurrentRoadRunner();

// Sounds of the road; silent when the scene has no RoadSounds.
void PlayRoadSound(std::string_view id);
void PlayRoadSoundAt(std::string_view id, const engine::Transform& at, float spatialBlend);

}  // namespace game
