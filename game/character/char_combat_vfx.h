#pragma once

#include <string_view>

#include "engine/assets/addressables.h"
#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "game/character/particle_pool.h"

namespace game {

// Where a fighter's blow lands: sparks from a pool of particle systems and a punch or kick
// sound at the height of the limb that struck.
class CharCombatVfx : public engine::Component, public ParticlePoolOwner {
public:
    static constexpr float kSpatialBlend = 0.8f;

    enum class Limb { LeftHand, RightHand, LeftFoot, RightFoot, None };
    struct Blow {
        Limb limb;
        std::string_view soundId;  // empty: the blow is silent
    };
    // Blows 0 and 1 are the hands' punches, 2 and 3 the feet's kicks; others name no limb.
    static Blow BlowOf(int index);

    // Limbs left unset are taken from the body's rig bones of the same role.
    engine::assets::Link<engine::GameObject> leftHand;
    engine::assets::Link<engine::GameObject> rightHand;
    engine::assets::Link<engine::GameObject> leftFoot;
    engine::assets::Link<engine::GameObject> rightFoot;
    engine::assets::TemplateRef particleSystemTemplate;
    int poolSize = 3;
    float randomPositionRadius = 0.0f;

    template <class V>
    void Reflect(V& v) {
        v("leftHand", leftHand);
        v("rightHand", rightHand);
        v("leftFoot", leftFoot);
        v("rightFoot", rightFoot);
        v("particleSystemTemplate", particleSystemTemplate);
        v("poolSize", poolSize);
        v("randomPositionRadius", randomPositionRadius);
    }

    // The blow of the given index reached target.
    void DamageVfx(int index, engine::Transform* target);

protected:
    void Start() override;

private:
    engine::Transform* LimbTransform(Limb limb) const;
};

}  // namespace game
