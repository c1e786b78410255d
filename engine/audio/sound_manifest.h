#pragma once

#include <string>
#include <vector>

namespace engine::audio {

// One name the game plays and the clips it may use, by clip name ("sfx_step" may sound as
// "sfx_step_0" or "sfx_step_1").
struct SoundEntry {
    std::string id;
    std::vector<std::string> clips;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("clips", clips);
    }
};

// The list of every sound a game plays, an asset of type "SoundManifest". It is what the
// clip tool writes files for and what checks hold the clip folder against.
struct SoundManifest {
    std::vector<SoundEntry> sounds;

    template <class V>
    void Reflect(V& v) {
        v("sounds", sounds);
    }
};

}  // namespace engine::audio
