#pragma once

#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/math/math.h"
#include "game/core/scene_singleton.h"

namespace engine {
class Transform;
}

namespace game {

// What the road's pick-ups and obstacles ask of areas the road sits above: sounds, the chest
// game's keys and hat models. The areas that own each behaviour provide the component in the
// shipped scenes; tests provide fakes.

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

}  // namespace game
