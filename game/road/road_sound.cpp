/*
 * Passes a sound id on to the scene's RoadSounds, looked up on each call; the positional form
 * reads the transform's position once, when called.
 */
#include "game/road/road_sound.h"

#include "engine/core/transform.h"
#include "game/core/road_services.h"

namespace game {

void PlayRoadSound(std::string_view id) {
    if (RoadSounds* sounds = RoadSounds::Instance()) sounds->PlaySound(id);
}

void PlayRoadSoundAt(std::string_view id, const engine::Transform& at, float spatialBlend) {
    if (RoadSounds* sounds = RoadSounds::Instance()) {
        sounds->PlaySoundAtPosition(id, at.position(), spatialBlend);
    }
}

}  // namespace game
