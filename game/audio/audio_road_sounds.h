#pragma once

#include <string_view>

#include "game/core/road_services.h"

namespace game {

// The road's pick-ups and obstacles sound through the AudioManager beside it.
class AudioRoadSounds : public RoadSounds {
public:
    void PlaySound(std::string_view id) override;
    void PlaySoundAtPosition(std::string_view id, const engine::Vector3& position,
                             float spatialBlend) override;
};

}  // namespace game
