/*
 * Reports a collider's changes to the world's PhysicsWorld by marking its whole object dirty, on
 * enable, on disable and when its shape changes.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void Collider::SetIsTrigger(bool isTrigger) {
    if (isTrigger_ == isTrigger) return;
    isTrigger_ = isTrigger;
    ShapeChanged();
}

void Collider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // A disabled Rigidbody counts as none, so the collider is then static.
    Rigidbody* body = gameObject().GetComponent<Rigidbody>();
    return body != nullptr && body->isActiveAndEnabled() ? body : nullptr;
}

void Collider::OnEnable() {
    world().EnsureSystem<PhysicsWorld>().MarkDirty(gameObject());
}

void Collider::OnDisable() {
    PhysicsWorld& physics = world().EnsureSystem<PhysicsWorld>();
    physics.ColliderLeaving(*this);
    physics.MarkDirty(gameObject());
}

void Collider::ShapeChanged() {
    // A disabled collider needs no mark, since OnEnable makes one later.
    if (isActiveAndEnabled()) world().EnsureSystem<PhysicsWorld>().MarkDirty(gameObject());
}

}  // namespace engine
