#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "game/audio/sound_setup.h"

namespace game {

// One playable name: an audio source per clip, on child objects of the holder named
// "Audio_" + id + clip index, and the choice of which plays next. A looping sound paused by
// its group being switched off carries a paused mark until it resumes, plays at a position
// or stops; while the mark is set a plain Play does nothing.
class Sound {
public:
    Sound(engine::GameObject& holder, SoundSetup setup, float volume);

    const std::string& Id() const { return _setup.Id(); }
    bool IsPersistent() const { return _setup.Persistent(); }
    bool IsPlaying() const;

    void Play();
    void PlayAtPosition(const engine::Vector3& pos, float spatialBlend);
    void SetPosition(const engine::Vector3& pos, float spatialBlend);
    void Pause();
    void Return();
    void Stop();

private:
    engine::audio::AudioSource* GetSource();
    engine::audio::AudioSource* Current() const { return _currentSource.Get(); }

    engine::World* _world;
    SoundSetup _setup;
    std::vector<engine::Handle<engine::audio::AudioSource>> _source;
    engine::Handle<engine::audio::AudioSource> _currentSource;
    int _currentIndex = 0;
    bool _isInitiated = false;
    double _previousTime = 0.0;
    bool _isPaused = false;
};

}  // namespace game
