#pragma once

#include "engine/anim/animation_event_receiver.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

// Turns the events placed in the attack clips into the fighter's combat events.
class AnimNotify : public engine::Component, public engine::anim::AnimationEventReceiver {
public:
    AnimNotify();

    engine::Event<int> MadeDamage;  // attackIndex
    engine::Event<> AttackEnded;

    void OnMadeDamage(int attackIndex) { MadeDamage.Raise(attackIndex); }
    void OnAttackEnded() { AttackEnded.Raise(); }

    template <class V>
    void Reflect(V&) {}
};

}  // namespace game
