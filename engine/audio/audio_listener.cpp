/*
 * Enters the listener with the world's AudioSystem while it is enabled; without a system both
 * calls do nothing.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

namespace engine::audio {

void AudioListener::OnEnable() {
    if (AudioSystem* system = world().System<AudioSystem>()) system->Listen(*this);
}

void AudioListener::OnDisable() {
    if (AudioSystem* system = world().System<AudioSystem>()) system->StopListening(*this);
}

}  // namespace engine::audio
