#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

namespace engine::audio {

void AudioListener::OnEnable() {
    if (AudioSystem* system = AudioSystem::Running()) system->Listen(*this);
}

void AudioListener::OnDisable() {
    if (AudioSystem* system = AudioSystem::Running()) system->StopListening(*this);
}

}  // namespace engine::audio
