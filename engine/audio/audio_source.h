#pragma once

#include <string>
#include <utility>

#include "engine/core/component.h"

namespace engine::audio {

// Plays a clip from where its object is. A spatial blend of 0 is heard the same everywhere;
// towards 1 it falls off with the distance to the listener and pans to its side (see
// SoundPlacement). Volume, mute, spatial blend and position are followed while it plays; pitch
// and loop are taken when it starts. It plays through the running AudioSystem; with none
// running it stays silent.
class AudioSource : public Component {
public:
    // The clip's name in the clip library ("sfx_jump"); empty plays nothing. The clip named when
    // the source wakes is read then; one that cannot be read is reported as a load failure.
    const std::string& clip() const { return clip_; }
    void SetClip(std::string clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void SetVolume(float volume) { volume_ = volume; }
    // Playback speed: 2 plays an octave up in half the time. Held within [1/16, 16].
    float pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend) { spatialBlend_ = blend; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float distance) { minDistance_ = distance; }
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float distance) { maxDistance_ = distance; }

    // Starts the clip from its beginning, or resumes it when paused.
    void Play();
    // Plays another clip once over whatever plays; it does not count as playing.
    void PlayOneShot(const std::string& clip, float volumeScale = 1.0f);
    // Ends every sound of this source.
    void Stop();
    void Pause();
    void UnPause();
    // The clip is sounding: started, not paused, not stopped, not run to its end.
    bool isPlaying() const;
    // Seconds into the clip (at its own rate, so pitch 2 moves twice as fast).
    double time() const;

    template <class V>
    void Reflect(V& v) {
        v("clip", clip_);
        v("volume", volume_);
        v("pitch", pitch_);
        v("loop", loop_);
        v("spatialBlend", spatialBlend_);
        v("playOnAwake", playOnAwake_);
        v("mute", mute_);
        v("minDistance", minDistance_);
        v("maxDistance", maxDistance_);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    float spatialBlend_ = 0.0f;
    bool playOnAwake_ = true;
    bool mute_ = false;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
};

}  // namespace engine::audio
