#pragma once

namespace game {

// A stretch of road from a distance along it, for a length.
struct RoadStretch {
    float distance = 0;
    float length = 0;

    float end() const { return distance + length; }

    template <class V>
    void Reflect(V& v) {
        v("distance", distance);
        v("length", length);
    }
};

}  // namespace game
