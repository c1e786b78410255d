#pragma once

#include "engine/anim/animation_event_receiver.h"
#include "engine/assets/addressables.h"
#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "game/character/particle_pool.h"

namespace game {

// Dust and a step sound where a running fighter's foot meets the road, raised by the "Step"
// events of the running clips.
class CharStepsVfx : public engine::Component,
                     public engine::anim::AnimationEventReceiver,
                     public ParticlePoolOwner {
public:
    static constexpr float kSpatialBlend = 0.8f;

    CharStepsVfx();

    // Feet left unset are taken from the body's rig bones.
    engine::assets::Link<engine::GameObject> leftFoot;
    engine::assets::Link<engine::GameObject> rightFoot;
    engine::assets::TemplateRef particleSystemTemplate;
    int poolSize = 4;

    template <class V>
    void Reflect(V& v) {
        v("leftFoot", leftFoot);
        v("rightFoot", rightFoot);
        v("particleSystemTemplate", particleSystemTemplate);
        v("poolSize", poolSize);
    }

    // 0 is the left foot, any other index the right one.
    void Step(int stepIndex);
    engine::Transform* Foot(int stepIndex) const;

protected:
    void Start() override;
};

}  // namespace game
