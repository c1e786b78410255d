#pragma once

#include "engine/core/component.h"
#include "engine/core/connections.h"

namespace game {

// Carries a road object along the road at its speed, at a height above and an offset beside the
// road line, facing along the road. It moves on the bus's Updated tick; speed 0 stands still.
// The road distance never goes below 0.
class MovementLinear : public engine::Component {
public:
    float speed = 0;
    float _height = 0;
    float _offset = 0;

    template <class V>
    void Reflect(V& v) {
        v("speed", speed);
        v("_height", _height);
        v("_offset", _offset);
    }

    // Takes the road distance nearest to where the object stands and puts it on the road there.
    void Initiate(float height, float offset);
    void SetSpeed(float newSpeed) { speed = newSpeed; }
    void UpdatePositionOnPath(float distanceDelta);
    virtual void UpdateMovement();

    float Distance() const { return _distance; }

protected:
    void Start() override;

private:
    float _distance = 0;
    engine::Connections _connections;
};

}  // namespace game
