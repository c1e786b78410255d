#pragma once

#include "engine/anim/animator.h"
#include "engine/assets/link.h"
#include "game/obstacles/obstacle.h"

namespace game {

// Flies in at its height and knocks element off both of the runner's layers.
class Rocket : public Obstacle {
public:
    engine::assets::Link<engine::GameObject> root;  // the flying visual
    engine::assets::Link<engine::anim::Animator> animator;

    template <class V>
    void Reflect(V& v) {
        Obstacle::Reflect(v);
        v("root", root);
        v("animator", animator);
    }

    void Apply() override;
    void StartMoving() override;

protected:
    void Initiate() override;

private:
    void PlayState(const char* state);

    std::shared_ptr<const RocketSetup> _setup;
};

}  // namespace game
