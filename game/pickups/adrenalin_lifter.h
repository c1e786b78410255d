#pragma once

#include "engine/anim/particle_system.h"
#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/physics/trigger_listener.h"

namespace game {

// A boost on the road inside a trigger volume: the player running into it may flinch, its
// particles go to the effects layer that follows the fighter, and the lifter goes inactive.
// Only the player sets it off, and only once.
class AdrenalinLifter : public engine::Component, public engine::TriggerListener {
public:
    engine::assets::Link<engine::anim::ParticleSystem> applyParticles;
    int amountReceived = 0;
    bool isMakeCharacterHit = false;

    template <class V>
    void Reflect(V& v) {
        v("applyParticles", applyParticles);
        v("amountReceived", amountReceived);
        v("isMakeCharacterHit", isMakeCharacterHit);
    }

    void OnTriggerEnter(engine::Collider& other) override;
    bool IsUsed() const { return _isUsed; }

protected:
    void Awake() override;

private:
    bool _isUseParticles = false;
    bool _isUsed = false;
};

}  // namespace game
