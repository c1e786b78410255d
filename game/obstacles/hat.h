#pragma once

#include "engine/assets/link.h"
#include "engine/core/coroutine.h"
#include "engine/core/handle.h"
#include "game/obstacles/obstacle.h"

namespace game {

// The hat of the current hat reward, lying on the road for the runner to pick up. It is there
// only while chests are off and a hat reward is due; its model comes from the hat models by the
// catalogue id.
class Hat : public Obstacle {
public:
    engine::assets::Link<engine::GameObject> root;  // where the model goes

    template <class V>
    void Reflect(V& v) {
        Obstacle::Reflect(v);
        v("root", root);
    }

    float Radius() const override;
    void Apply() override;
    engine::GameObject* Model() const { return _hat.Get(); }

protected:
    void Initiate() override;

private:
    engine::Coroutine LoadModel(std::string id);

    engine::ObjectHandle _hat;
};

}  // namespace game
