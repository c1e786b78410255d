#pragma once

#include <vector>

namespace game {

// Maps a layer amount to the amount shown, through keys joined by straight lines; before the
// first key and after the last the end values hold. Linear from (0, 0) to (1, 1) by default.
struct CharLayerCurve {
    struct Key {
        float time = 0;
        float value = 0;

        template <class V>
        void Reflect(V& v) {
            v("time", time);
            v("value", value);
        }
    };

    std::vector<Key> keys{{0, 0}, {1, 1}};

    float Evaluate(float time) const;

    template <class V>
    void Reflect(V& v) {
        v("keys", keys);
    }
};

}  // namespace game
