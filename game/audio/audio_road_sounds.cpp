/*
 * Forwards the road's sound requests unchanged to the current AudioManager, looked up on each
 * call, so no pointer to it is kept. Without a manager the request is silently dropped.
 */
#include "game/audio/audio_road_sounds.h"

#include <string>

#include "game/audio/audio_manager.h"

namespace game {

void AudioRoadSounds::PlaySound(std::string_view id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(id);
}

void AudioRoadSounds::PlaySoundAtPosition(std::string_view id, const engine::Vector3& position,
                                          float spatialBlend) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySoundAtPosition(id, position, spatialBlend);
    }
}

}  // namespace game
