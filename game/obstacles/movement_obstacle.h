#pragma once

#include "game/obstacles/movement_linear.h"

namespace game {

// A moving obstacle that waits for the runner: it starts once the runner comes within
// distanceToMove of it along the road, and keeps going after the runner has passed.
class MovementObstacle : public MovementLinear {
public:
    float distanceToMove = 10;

    template <class V>
    void Reflect(V& v) {
        MovementLinear::Reflect(v);
        v("distanceToMove", distanceToMove);
    }

    void UpdateMovement() override;
};

}  // namespace game
