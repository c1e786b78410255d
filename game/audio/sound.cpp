/*
 * Builds an audio source for each clip of a sound and decides which one plays next. Play and
 * PlayAtPosition pick a source through GetSource and keep it as the current one, which
 * SetPosition, Pause, Return and Stop then act on. A sound built without clips is never marked as
 * initiated, so its play calls return at once. Pause and Return are tied by the paused mark, which
 * only a looping sound receives.
 */
#include "game/audio/sound.h"

#include <utility>

#include "engine/core/world.h"

namespace game {

Sound::Sound(engine::GameObject& holder, SoundSetup setup, float volume)
    : _world(&holder.world()), _setup(std::move(setup)) {
    if (_setup.Clips().empty()) return;
    int index = 0;
    // The clips are read from _setup because the setup parameter has already been moved from.
    for (const ClipData& clip : _setup.Clips()) {
        engine::GameObject& speaker = holder.world().CreateObject(
            "Audio_" + _setup.Id() + std::to_string(index++), &holder.transform());
        speaker.transform().SetLocalPosition(engine::Vector3{0.0f});
        // Configured before it wakes, so that it does not play on its own.
        const bool wasActive = speaker.activeSelf();
        speaker.SetActive(false);
        auto& source = speaker.AddComponent<engine::audio::AudioSource>();
        source.SetPlayOnAwake(false);
        source.SetClip(clip.clip);
        source.SetVolume(clip.volume * volume);
        source.SetPitch(clip.pitch);
        source.SetLoop(clip.loop);
        speaker.SetActive(wasActive);
        _source.emplace_back(&source);
    }
    _isInitiated = true;
}

bool Sound::IsPlaying() const {
    const engine::audio::AudioSource* current = Current();
    return current != nullptr && current->isPlaying();
}

void Sound::Play() {
    if (!_isInitiated || _isPaused) return;
    engine::audio::AudioSource* source = GetSource();
    if (source == nullptr) return;
    _currentSource = source;
    // An earlier PlayAtPosition may have left this source with a spatial blend, so a plain play
    // clears it.
    source->SetSpatialBlend(0.0f);
    source->Play();
}

void Sound::PlayAtPosition(const engine::Vector3& pos, float spatialBlend) {
    if (!_isInitiated) return;
    if (_isPaused) {
        // A paused loop keeps its current source instead of drawing another one.
        _isPaused = false;
    } else {
        _currentSource = GetSource();
    }
    SetPosition(pos, spatialBlend);
    if (engine::audio::AudioSource* current = Current()) current->Play();
}

void Sound::SetPosition(const engine::Vector3& pos, float spatialBlend) {
    engine::audio::AudioSource* current = Current();
    if (current == nullptr) return;
    current->transform().SetPosition(pos);
    current->SetSpatialBlend(spatialBlend);
}

void Sound::Pause() {
    // A sound not played yet has no current source, so one is picked here; if it loops it gets the
    // paused mark below, and Return can then start it.
    if (Current() == nullptr) _currentSource = GetSource();
    engine::audio::AudioSource* current = Current();
    if (!_isInitiated || current == nullptr) return;
    // A one-shot is stopped without the mark, so Return will not bring it back.
    if (!current->loop()) {
        current->Stop();
        return;
    }
    current->Pause();
    _isPaused = true;
}

void Sound::Return() {
    engine::audio::AudioSource* current = Current();
    if (!_isInitiated || current == nullptr || !_isPaused) return;
    // Resumed, the mark goes: otherwise the sound could never be played again.
    _isPaused = false;
    current->Play();
}

void Sound::Stop() {
    engine::audio::AudioSource* current = Current();
    if (!_isInitiated || current == nullptr) return;
    _isPaused = false;
    current->Stop();
}

engine::audio::AudioSource* Sound::GetSource() {
    const int n = static_cast<int>(_source.size());
    if (n == 0) return nullptr;
    if (n < 2) return _source.front().Get();
    const int previous = _currentIndex;
    if (_setup.Random()) {
        // A draw equal to the last index moves on by one: last 1 and drawn 1 give 2.
        const int drawn = _world->random().Range(0, n - 1);
        _currentIndex = drawn == previous ? previous + 1 : drawn;
    } else {
        _currentIndex = previous + 1;
    }
    if (_setup.IsResetByTimer()) {
        const double now = _world->time().time();
        // A long enough gap overrides the index chosen above. Taking three clips in turn with a
        // reset of 2 seconds, plays at 10 (after a long quiet), 11, 12 and 13 seconds use clips 0,
        // 1, 2 and 2.
        if (now - _previousTime > _setup.ResetAfter()) _currentIndex = 0;
        _previousTime = now;
        if (_currentIndex >= n) _currentIndex = n - 1;  // quick repeats stay on the last clip
    } else if (_currentIndex >= n) {
        _currentIndex = 0;
    }
    return _source[static_cast<std::size_t>(_currentIndex)].Get();
}

}  // namespace game
