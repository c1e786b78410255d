#pragma once

#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/math/math.h"
#include "game/core/scene_singleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// What the road's triggers, obstacles and lifters reach beyond the level: the player's fighter,
// sounds, the chest keys and hat models. Each is a SceneSingleton provided by the area that
// owns the behaviour; tests provide fakes. A missing one is skipped.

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

class RoadSounds : public SceneSingleton<RoadSounds> {
public:
    virtual void PlaySound(std::string_view id) = 0;
    virtual void PlaySoundAtPosition(std::string_view id, const engine::Vector3& position,
                                     float spatialBlend) = 0;
};

// The chest game's keys.
class RoadKeys : public SceneSingleton<RoadKeys> {
public:
    virtual int KeysCount() const = 0;
    virtual void SetKeysCount(int count) = 0;
    virtual int LevelsToNewKey() const = 0;
    virtual bool IsChestGameAvailable() const = 0;
};

// Hat models by catalogue id.
class RoadHats : public SceneSingleton<RoadHats> {
public:
    virtual bool HasHat(const std::string& id) const = 0;
    // The model made under parent; fails when it cannot be loaded.
    virtual engine::Task<engine::ObjectHandle> LoadHat(const std::string& id,
                                                       engine::Transform& parent) = 0;
};

// The scene's runner; when the scene provides none, a PlayerRoadRunner over the level flow's
// player is made in the active scene (found again while that scene lives).
RoadRunner* CurrentRoadRunner();

// Sounds of the road; silent when the scene has no RoadSounds.
void PlayRoadSound(std::string_view id);
void PlayRoadSoundAt(std::string_view id, const engine::Transform& at, float spatialBlend);

}  // namespace game
