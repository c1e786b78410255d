#pragma once

#include <string>

#include "engine/core/component.h"

namespace game {

// Plays one sound through the AudioManager, for bindings made at design time (a button's
// click, an animation event).
class AudioPlayer : public engine::Component {
public:
    std::string soundId;

    void Play();

    template <class V>
    void Reflect(V& v) {
        v("soundId", soundId);
    }
};

}  // namespace game
