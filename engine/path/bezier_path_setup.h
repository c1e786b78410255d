#pragma once

#include <string_view>
#include <vector>

namespace engine {

// A road as level files write it: [x, y, z] points in the order anchor, control, control,
// anchor, control, control, ... An open road has 3k + 1 points (k curves, ending on an anchor);
// a closed one has 3k, its last two controls leading from the last anchor back to the first.
struct BezierPathSetup {
    std::vector<std::vector<float>> points;
    bool closed = false;

    template <class V>
    void Reflect(V& v) {
        v("points", points);
        v("closed", closed);
    }
};

}  // namespace engine
