#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

// Puts its object on the road by distance, sideways offset and height, facing along the road;
// with isAlign false the object stays upright on a slope. Placed once when it starts; others
// re-place it through Place.
class PathObjectPlacer : public engine::Component {
public:
    bool isAlign = false;
    float height = 0;
    float distance = 0;
    float offset = 0;
    // Raised once, after the first placement.
    engine::Event<> onObjectPaced;

    float Distance() const { return distance; }
    void SetDistance(float value) { distance = value; }
    float Offset() const { return offset; }
    void SetOffset(float value) { offset = value; }
    float Height() const { return height; }
    void SetHeight(float value) { height = value; }

    void Place(float newDistance);
    // Leaves the object where it is when the scene has no road.
    void Place();

    template <class V>
    void Reflect(V& v) {
        v("isAlign", isAlign);
        v("height", height);
        v("distance", distance);
        v("offset", offset);
    }

protected:
    void Start() override;
};

}  // namespace game
