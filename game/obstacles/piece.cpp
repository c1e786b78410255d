/*
 * Controls one physics piece: Awake caches its components, Activate shows it and pushes it off,
 * and Bake later freezes or hides it. Activate takes effect once, and Bake does nothing before it.
 */
#include "game/obstacles/piece.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"

namespace game {

void Piece::Awake() {
    _rigidbody = GetComponent<engine::Rigidbody>();
    _collider = GetComponent<engine::Collider>();
    if (breakJoint) _joint = GetComponent<engine::Joint>();
}

void Piece::Activate() {
    if (_isActive) return;
    _isActive = true;
    gameObject().SetActive(true);
    // A break force of 0 lets the joint give way; _joint is set only when breakJoint is on, so
    // otherwise the joint is left alone.
    if (engine::Joint* joint = _joint.Get()) joint->SetBreakForce(0);
    if (engine::Rigidbody* body = _rigidbody.Get()) {
        // With randomizeMagnitude 0.3 the factor lies between 0.7 and 1, so the push varies up to
        // the full activationForce.
        const float factor = world().random().Range(1.0f - randomizeMagnitude, 1.0f);
        body->AddImpulse(activationForce * factor);
    }
}

void Piece::Bake(bool disable) {
    if (!_isActive) return;
    // The frozen piece stays visible but no longer moves under forces or collides.
    if (!disable) {
        if (engine::Rigidbody* body = _rigidbody.Get()) body->SetIsKinematic(true);
        if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
        return;
    }
    if (isMustBeDisable) gameObject().SetActive(false);
}

}  // namespace game
