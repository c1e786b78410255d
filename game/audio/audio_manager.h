#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/math/math.h"
#include "game/audio/sound.h"
#include "game/audio/sound_setup.h"
#include "game/core/scene_singleton.h"

namespace game {

// Every sound of the game, played by name. Names containing "sfx" are effects and names
// containing "music" are music; each group is switched on and off from the settings, and both
// count as off until a level applies them. A persistent sound asked for while its group is off
// is remembered once, and a looping one starts when the group comes back on.
class AudioManager : public SceneSingleton<AudioManager> {
public:
    static constexpr std::string_view SfxName = "sfx";
    static constexpr std::string_view MusicName = "music";

    float volume = 1.0f;  // applied to every clip's volume when the sources are made
    std::vector<engine::assets::AssetRef<SoundSetup>> sounds;

    void PlaySound(std::string_view id);
    void PlaySoundAtPosition(std::string_view id, const engine::Vector3& pos, float spatialBlend);
    void StopSound(std::string_view id);
    void SetSoundsEnabled(bool newEnable);
    void SetMusicEnabled(bool newEnable);

    // The sound of a name, or null.
    const Sound* Find(std::string_view id) const;

    template <class V>
    void Reflect(V& v) {
        v("volume", volume);
        v("sounds", sounds);
    }

protected:
    void Awake() override;

private:
    struct Group {
        std::string_view name;
        std::vector<Sound*>& remembered;
        bool& enabled;
    };

    void AddSounds(const std::vector<SoundSetup>& setups);
    Sound* Lookup(std::string_view id);
    bool IsSoundEnabled(std::string_view id) const;
    void Remember(Sound& sound);
    void SetGroupEnabled(Group group, bool newEnable);

    std::map<std::string, Sound, std::less<>> _soundsList;
    std::vector<Sound*> _playingSounds;
    std::vector<Sound*> _playingMusic;
    bool _isSoundsEnabled = false;
    bool _isMusicEnabled = false;
};

}  // namespace game
