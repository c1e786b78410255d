/*
 * Holds a rigidbody's settings and passes them to its bullet body. A changed setting marks the
 * object, and the next step or query rebuilds the body with it; velocities reach a live body at
 * once, while forces gather until the next step. Readings come from the body while there is one,
 * otherwise from stored velocities or the transform.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {
// Bullet takes a mass of zero as immovable, so SetMass raises zero and negative masses to this.
constexpr float kLightest = 1e-7f;
}  // namespace

using physics_detail::FromBullet;
using physics_detail::ToBullet;

void Rigidbody::SetMass(float mass) {
    mass_ = std::max(mass, kLightest);
    Changed();
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    // Marking an unchanged value would cost a whole rebuild.
    if (isKinematic_ == isKinematic) return;
    isKinematic_ = isKinematic;
    Changed();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (useGravity_ == useGravity) return;
    useGravity_ = useGravity;
    Changed();
}

void Rigidbody::SetDetectCollisions(bool detect) {
    if (detectCollisions_ == detect) return;
    detectCollisions_ = detect;
    Changed();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    Changed();
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    angularDrag_ = std::max(angularDrag, 0.0f);
    Changed();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    Changed();
}

Vector3 Rigidbody::velocity() const {
    return body_ != nullptr ? FromBullet(body_->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    velocity_ = velocity;
    if (body_ != nullptr) {
        // The factor holds frozen axes still: (1, 0, 1) turns a velocity of (2, 5, 3) into (2, 0,
        // 3).
        body_->setLinearVelocity(ToBullet(velocity) * body_->getLinearFactor());
        body_->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    return body_ != nullptr ? FromBullet(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    angularVelocity_ = angularVelocity;
    if (body_ != nullptr) {
        body_->setAngularVelocity(ToBullet(angularVelocity) * body_->getAngularFactor());
        body_->activate(true);
    }
}

// Calls add up until the next step takes the sum: 3 and then 4 along an axis act as 7.
void Rigidbody::AddForce(const Vector3& force) {
    pendingForce_ += force;
}

void Rigidbody::AddImpulse(const Vector3& impulse) {
    pendingImpulse_ += impulse;
}

// While interpolating, this is the placement after the last step, not the blended one the
// transform shows.
Vector3 Rigidbody::position() const {
    return body_ != nullptr ? FromBullet(body_->getWorldTransform().getOrigin())
                            : transform().position();
}

Quaternion Rigidbody::rotation() const {
    return body_ != nullptr ? FromBullet(body_->getWorldTransform().getRotation())
                            : transform().rotation();
}

bool Rigidbody::isSleeping() const {
    return body_ != nullptr && !body_->isActive();
}

void Rigidbody::WakeUp() {
    if (body_ != nullptr) body_->activate(true);
}

void Rigidbody::OnEnable() {
    world().EnsureSystem<PhysicsWorld>().MarkDirty(gameObject());
}

void Rigidbody::OnDisable() {
    // Has to run before the pointer is cleared, as it reads the velocities from the body.
    Capture();
    body_ = nullptr;
    world().EnsureSystem<PhysicsWorld>().MarkDirty(gameObject());
}

void Rigidbody::Changed() {
    // A disabled component needs no mark, since OnEnable makes one.
    if (isActiveAndEnabled()) world().EnsureSystem<PhysicsWorld>().MarkDirty(gameObject());
}

// Lets the velocity getters go on answering with the last values once the body is gone.
void Rigidbody::Capture() {
    if (body_ == nullptr) return;
    velocity_ = FromBullet(body_->getLinearVelocity());
    angularVelocity_ = FromBullet(body_->getAngularVelocity());
}

}  // namespace engine
