#pragma once

#include <string_view>

namespace engine {
class Transform;
}

namespace game {

// Sounds of the road; silent when the scene has no RoadSounds.
void PlayRoadSound(std::string_view id);
void PlayRoadSoundAt(std::string_view id, const engine::Transform& at, float spatialBlend);

}  // namespace game
