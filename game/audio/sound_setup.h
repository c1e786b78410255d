#pragma once

#include <string>
#include <vector>

#include "game/audio/clip_data.h"

namespace game {

// A sound the game plays by name, an asset of type "SoundSetup": its clips and how one is
// picked on each play (in turn, at random, or climbing through them and starting again from
// the first after resetAfter seconds of quiet). A persistent sound played while its group is
// switched off is remembered and, if it loops, starts when the group is switched on.
struct SoundSetup {
    std::string id;
    bool random = false;
    bool isResetByTimer = false;
    float resetAfter = 0.0f;
    bool persistent = false;
    std::vector<ClipData> clips;

    const std::string& Id() const { return id; }
    bool Random() const { return random; }
    bool IsResetByTimer() const { return isResetByTimer; }
    float ResetAfter() const { return resetAfter; }
    bool Persistent() const { return persistent; }
    const std::vector<ClipData>& Clips() const { return clips; }

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("random", random);
        v("isResetByTimer", isResetByTimer);
        v("resetAfter", resetAfter);
        v("persistent", persistent);
        v("clips", clips);
    }
};

}  // namespace game
