#pragma once

#include "engine/anim/particle_system.h"
#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/physics/trigger_listener.h"

namespace game {

// Money on the road inside a trigger volume: the player running into it adds amountReceived to
// the level's pending money, once, and the lifter goes (its particles stay behind and play).
class MoneyLifter : public engine::Component, public engine::TriggerListener {
public:
    engine::assets::Link<engine::anim::ParticleSystem> applyParticles;
    int amountReceived = 0;

    template <class V>
    void Reflect(V& v) {
        v("applyParticles", applyParticles);
        v("amountReceived", amountReceived);
    }

    void OnTriggerEnter(engine::Collider& other) override;
    bool IsUsed() const { return _isUsed; }

private:
    // The destroy is deferred to the end of the frame: further contacts before then count not.
    bool _isUsed = false;
};

}  // namespace game
