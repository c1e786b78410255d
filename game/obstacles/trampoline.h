#pragma once

#include "game/obstacles/obstacle.h"

namespace game {

// Throws the runner up and forward; a runner already in the air keeps its jump.
class Trampoline : public Obstacle {
public:
    float height = 5;
    float speedIncrease = 5;

    template <class V>
    void Reflect(V& v) {
        Obstacle::Reflect(v);
        v("height", height);
        v("speedIncrease", speedIncrease);
    }

    void Apply() override;
};

}  // namespace game
