#pragma once

namespace game {

// The cross-section of a road: a deck of roadWidth with a rail along each edge. Lengths are
// cut into slices of at most segmentLength, so that the straight meshes bend smoothly.
struct RoadShape {
    float roadWidth = 6;
    float deckThickness = 0.6f;
    float railHeight = 0.7f;
    float railWidth = 0.3f;
    float segmentLength = 2;

    template <class V>
    void Reflect(V& v) {
        v("roadWidth", roadWidth);
        v("deckThickness", deckThickness);
        v("railHeight", railHeight);
        v("railWidth", railWidth);
        v("segmentLength", segmentLength);
    }
};

}  // namespace game
