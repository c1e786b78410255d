#pragma once

#include <string>

namespace game {

// One clip of a sound and how it is played: the clip's name in the game's clip folder
// ("sfx_step_0" is audio/sfx_step_0.wav).
struct ClipData {
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;

    template <class V>
    void Reflect(V& v) {
        v("clip", clip);
        v("volume", volume);
        v("pitch", pitch);
        v("loop", loop);
    }
};

}  // namespace game
