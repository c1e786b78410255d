/*
 * Passes playback requests to the world's AudioSystem, which is asked for the playing state and
 * time; the component itself holds only settings. The system is looked up on each call, so without
 * one requests do nothing, isPlaying is false and time is 0.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

namespace engine::audio {

void AudioSource::Play() {
    if (AudioSystem* system = world().System<AudioSystem>()) system->Play(*this);
}

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
    if (AudioSystem* system = world().System<AudioSystem>())
        system->PlayOneShot(*this, clip, volumeScale);
}

void AudioSource::Stop() {
    if (AudioSystem* system = world().System<AudioSystem>()) system->Stop(*this);
}

void AudioSource::Pause() {
    if (AudioSystem* system = world().System<AudioSystem>()) system->SetPaused(*this, true);
}

void AudioSource::UnPause() {
    if (AudioSystem* system = world().System<AudioSystem>()) system->SetPaused(*this, false);
}

bool AudioSource::isPlaying() const {
    const AudioSystem* system = world().System<AudioSystem>();
    return system != nullptr && system->IsPlaying(*this);
}

double AudioSource::time() const {
    const AudioSystem* system = world().System<AudioSystem>();
    return system != nullptr ? system->TimeOf(*this) : 0.0;
}

void AudioSource::Awake() {
    if (AudioSystem* system = world().System<AudioSystem>()) system->Prepare(*this);
}

void AudioSource::OnEnable() {
    // Runs on every enable, not just the first, so a source switched off and on again starts anew.
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    // Stops rather than pauses, so enabling again does not resume the old position.
    Stop();
}

}  // namespace engine::audio
