#pragma once

#include "engine/assets/link.h"
#include "engine/tween/tween.h"
#include "game/obstacles/obstacle.h"

namespace game {

// Rolls towards the runner and knocks element off both of its layers.
class Barrel : public Obstacle {
public:
    engine::assets::Link<engine::GameObject> root;  // the rolling visual

    template <class V>
    void Reflect(V& v) {
        Obstacle::Reflect(v);
        v("root", root);
    }

    void Apply() override;

protected:
    void Initiate() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const BarrelSetup> _setup;
    engine::tween::Tween _rotationTween;
};

}  // namespace game
