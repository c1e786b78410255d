/*
 * Loads the referenced setups on Awake, builds one Sound from each and keeps them in a map by id.
 * Play and stop requests look the sound up there, then check whether its group is on. The two
 * remembered lists point into that map and carry persistent or interrupted sounds across a
 * switch-off until SetGroupEnabled returns them.
 */
#include "game/audio/audio_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/trace.h"
#include "game/scenes/game_content.h"

namespace game {

namespace {

bool Contains(std::string_view id, std::string_view group) {
    return id.find(group) != std::string_view::npos;
}

// The setups the references name, in order; one that cannot be loaded is logged and left out.
std::vector<SoundSetup> LoadSetups(
    const std::vector<engine::assets::AssetRef<SoundSetup>>& references) {
    std::vector<SoundSetup> setups;
    // Comes before the content check, so a manager with no references needs no installed content
    // and logs no error.
    if (references.empty()) return setups;
    GameContent* content = GameContent::Installed();
    if (content == nullptr) {
        engine::Log::Error("AudioManager: no game content is installed to load sounds from");
        return setups;
    }
    for (const auto& reference : references) {
        auto loaded = content->database().Load(reference);
        if (!loaded) {
            engine::Log::Error("AudioManager: " + loaded.error());
            continue;
        }
        setups.push_back(*loaded.value());
    }
    return setups;
}

}  // namespace

void AudioManager::Awake() {
    SceneSingleton::Awake();
    AddSounds(LoadSetups(sounds));
}

void AudioManager::AddSounds(const std::vector<SoundSetup>& setups) {
    for (const SoundSetup& setup : setups) {
        // The first setup with an id wins; later ones are logged and dropped.
        if (_soundsList.contains(setup.Id())) {
            engine::Log::Error("Has sounds duplicates");
            continue;
        }
        _soundsList.emplace(setup.Id(), Sound(gameObject(), setup, volume));
    }
}

const Sound* AudioManager::Find(std::string_view id) const {
    const auto found = _soundsList.find(id);
    return found == _soundsList.end() ? nullptr : &found->second;
}

// Unlike Find, warns about an unknown id and gives a sound that can be changed.
Sound* AudioManager::Lookup(std::string_view id) {
    const auto found = _soundsList.find(id);
    if (found != _soundsList.end()) return &found->second;
    engine::Log::Warning("Not found sound " + std::string(id));
    return nullptr;
}

// An id containing neither group name is enabled whatever the switches say, and one containing
// both needs both groups on.
bool AudioManager::IsSoundEnabled(std::string_view id) const {
    if (!_isSoundsEnabled && Contains(id, SfxName)) return false;
    if (!_isMusicEnabled && Contains(id, MusicName)) return false;
    return true;
}

// Keeps a plain pointer, which stays valid because map nodes do not move when other sounds are
// added. An id in neither group is not listed, and one in both goes to the effects list only.
void AudioManager::Remember(Sound& sound) {
    std::vector<Sound*>* list = Contains(sound.Id(), SfxName)     ? &_playingSounds
                                : Contains(sound.Id(), MusicName) ? &_playingMusic
                                                                  : nullptr;
    // Asked for again and again while its group is off, it still resumes once.
    if (list != nullptr && std::ranges::find(*list, &sound) == list->end()) {
        list->push_back(&sound);
    }
}

void AudioManager::PlaySound(std::string_view id) {
    Sound* sound = Lookup(id);
    if (sound == nullptr) return;
    if (IsSoundEnabled(id)) {
        engine::Trace::Write("sound", id);
        sound->Play();
    } else if (sound->IsPersistent()) {
        sound->Pause();
        Remember(*sound);
    }
}

void AudioManager::PlaySoundAtPosition(std::string_view id, const engine::Vector3& pos,
                                       float spatialBlend) {
    Sound* sound = Lookup(id);
    if (sound == nullptr) return;
    if (IsSoundEnabled(id)) {
        engine::Trace::Write("sound", id, {{"position", pos}});
        sound->PlayAtPosition(pos, spatialBlend);
    } else if (sound->IsPersistent()) {
        sound->Pause();
        // The position is set now because the later Return() is given none.
        sound->SetPosition(pos, spatialBlend);
        Remember(*sound);
    }
}

void AudioManager::StopSound(std::string_view id) {
    Sound* sound = Lookup(id);
    if (sound == nullptr) return;
    // A sound that is not persistent is left alone while its group is off.
    if (sound->IsPersistent() || IsSoundEnabled(id)) sound->Stop();
}

void AudioManager::SetSoundsEnabled(bool newEnable) {
    SetGroupEnabled({SfxName, _playingSounds, _isSoundsEnabled}, newEnable);
}

void AudioManager::SetMusicEnabled(bool newEnable) {
    SetGroupEnabled({MusicName, _playingMusic, _isMusicEnabled}, newEnable);
}

void AudioManager::SetGroupEnabled(Group group, bool newEnable) {
    // Both groups start off, so a first call with false changes nothing and keeps what was
    // remembered before it. A repeated false likewise does not clear the list.
    if (group.enabled == newEnable) return;
    if (newEnable) {
        // The list stays as it is; the next switch-off starts it afresh.
        for (Sound* sound : group.remembered) sound->Return();
    } else {
        // Drops sounds left from the previous switch-off, so only those playing now are returned
        // next time.
        group.remembered.clear();
        for (auto& [id, sound] : _soundsList) {
            // Tested before Pause() below, while the playing state still tells which sounds were
            // interrupted.
            if (!sound.IsPlaying() || !Contains(id, group.name)) continue;
            group.remembered.push_back(&sound);
            sound.Pause();
        }
    }
    group.enabled = newEnable;
}

}  // namespace game
