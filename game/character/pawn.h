#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "game/character/char_combat_vfx.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

// The fighter's body: the front to its animator, the lean into turns and the ragdoll.
class Pawn : public engine::Component {
public:
    engine::assets::Link<engine::anim::Animator> animator;
    engine::assets::Link<engine::GameObject> root;
    engine::assets::Link<CharCombatVfx> combatVfx;
    bool isUseRagdoll = false;
    bool isUseRagdollOnStart = false;
    int tintFramesForMediate = 7;

    template <class V>
    void Reflect(V& v) {
        v("animator", animator);
        v("root", root);
        v("combatVfx", combatVfx);
        v("isUseRagdoll", isUseRagdoll);
        v("isUseRagdollOnStart", isUseRagdollOnStart);
        v("tintFramesForMediate", tintFramesForMediate);
    }

    void SetState(int state);
    void SetMoveState(int moveState);
    void PlayResultAnimation();
    void MakeHit();
    void SetAttacking(int combo);
    void SetAttackSpeed(float attackSpeed);
    // Sparks and the blow's sound where this fighter's blow of the given index hit target.
    void PlayDamageVfx(int index, engine::Transform* target);
    void SetSpeed(float zSpeed);
    // Leans the body by the average of the last tintFramesForMediate values.
    void SetTilt(float zSpeed);

    // Hands the body to physics (true: bodies dynamic and colliding, animator off, each body
    // pushed by velocity x a random share in [0.1, 1]) or back to the animator.
    void EnableRagdoll(bool newEnable, const engine::Vector3& velocity);
    // Gathers the bodies and colliders below the pawn; the creation step does it, and a rig
    // built later calls it again.
    void CollectRagdoll();

    const std::vector<engine::Handle<engine::Rigidbody>>& RagdollBodies() const {
        return _ragdollBodies;
    }
    bool IsRagdollEnabled() const;
    float Mass() const { return _mass; }
    engine::Transform* Root() const;
    // Whether the animator was asked for root motion (the result pose walks the body).
    bool isRootMotion() const { return _isRootMotion; }

protected:
    void Awake() override;

private:
    engine::anim::Animator* Animator() const;

    std::vector<engine::Handle<engine::Rigidbody>> _ragdollBodies;
    std::vector<engine::Handle<engine::Collider>> _colliders;
    float _mass = 1;
    std::vector<float> _tilts;
    int _tiltsFrame = 0;
    bool _isRootMotion = false;
};

}  // namespace game
