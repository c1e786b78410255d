#pragma once

#include "engine/anim/particle_system.h"
#include "engine/assets/link.h"
#include "engine/core/component.h"

namespace game {

class Character;

// A zone on the road that changes how a fighter runs while it holds it. The fighter sums the
// Speed of the modifiers it holds after every frame and calls ProcessModifier on each, which
// may let go. Kinds of zones derive from this.
class CharModifier : public engine::Component {
public:
    // Played where the runner's effects layer is when the modifier starts.
    engine::assets::Link<engine::anim::ParticleSystem> applyParticles;
    // The fighter plays its hit reaction when the modifier starts.
    bool isMakeCharacterHit = false;

    template <class V>
    void Reflect(V& v) {
        v("applyParticles", applyParticles);
        v("isMakeCharacterHit", isMakeCharacterHit);
    }

    virtual float Speed() const { return _speed; }
    virtual void SetSpeed(float speed) { _speed = speed; }
    virtual void ProcessModifier() {}
    // Starts acting on the fighter: the hit reaction and the effect if wanted, then the
    // fighter holds it.
    virtual void ApplyModifier(Character& character);
    virtual void RemoveModifier(Character& character);

    bool IsActivated() const { return isActivated; }

protected:
    void Awake() override;

    bool isActivated = false;

private:
    bool _isUseParticles = false;
    float _speed = 0;
};

}  // namespace game
