/*
 * Turns an object's components into bullet bodies and collision objects, and joints into
 * constraints. Rebuild first calls Teardown, then makes one shape per active collider and, with an
 * active Rigidbody, one body; every rebuild of an active object takes a new serial. SyncJoints
 * compares those serials with the ones a constraint was built for and replaces it when a body has
 * changed. Bullet holds plain pointers to shapes, slots and bodies, so the entries own them and
 * the order of removal matters throughout. CheckBrokenJoints destroys the joints whose constraint
 * bullet has switched off.
 */
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_world_state.h"
#include "engine/physics/rigidbody.h"

// Building the bullet side of objects and joints from their components.
namespace engine::physics_detail {
namespace {

// Bullet scales velocity by (1 - damping)^dt each step; drag means 1 / (1 + drag * dt).
float DampingFor(float drag, float step) {
    if (drag <= 0.0f || step <= 0.0f) return 0.0f;
    // Solves kept^step = 1 / (1 + drag * step). With drag 1 and step 0.02, kept is 1.02^-50, about
    // 0.37, so damping is about 0.63; bullet then scales by 0.37^0.02, about 0.98, which is 1 /
    // 1.02.
    const float kept = std::pow(1.0f + drag * step, -1.0f / step);
    return std::clamp(1.0f - kept, 0.0f, 1.0f);
}

btVector3 Factors(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
                  RigidbodyConstraints z) {
    // A factor of 0 cancels what forces and impulses would add on that axis; 1 lets it through.
    return {HasAny(constraints, x) ? 0.0f : 1.0f, HasAny(constraints, y) ? 0.0f : 1.0f,
            HasAny(constraints, z) ? 0.0f : 1.0f};
}

// The joint frame in its own body's space: x along the axis, y towards the secondary axis.
btTransform JointFrame(const Joint& joint, const Vector3& scale) {
    const Vector3 x = math::Normalized(joint.axis());
    Vector3 y = math::ProjectOnPlane(joint.secondaryAxis(), x);
    // A secondary axis parallel to the main one projects to almost nothing. Up takes its place, or
    // right when the main axis is itself close to vertical: for x = (0, 1, 0) up would project to
    // zero as well.
    if (math::Magnitude(y) < 1e-4f)
        y = math::ProjectOnPlane(std::abs(x.y) < 0.9f ? math::kUp : math::kRight, x);
    y = math::Normalized(y);
    const Vector3 z = glm::cross(x, y);
    // btMatrix3x3 takes its values row by row, so the three axes end up as columns.
    const btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    // Bullet transforms carry no scale, so the anchor is scaled beforehand.
    return btTransform(basis, ToBullet(joint.anchor() * scale));
}

}  // namespace

void State::Teardown(PhysicsObject& entry) {
    Rigidbody* rigidbody = entry.rigidbody.Get();
    // The Rigidbody may already point at another body, so it is only captured and cleared when it
    // still refers to this one. Capture must come before body_ is cleared and the body freed.
    if (rigidbody != nullptr && entry.body != nullptr && rigidbody->body_ == entry.body.get()) {
        rigidbody->Capture();
        rigidbody->body_ = nullptr;
    }
    if (entry.body != nullptr) {
        // Joints let go of the body first: a constraint must never outlive one of its bodies.
        for (auto& [id, joint] : joints) {
            btTypedConstraint* constraint = joint.constraint.get();
            if (constraint != nullptr && (&constraint->getRigidBodyA() == entry.body.get() ||
                                          &constraint->getRigidBodyB() == entry.body.get())) {
                // Only the constraint goes. The joint's entry keeps its frames, so SyncJoints can
                // join the rebuilt body in the same rest pose.
                RemoveConstraint(joint);
            }
        }
        dynamics.removeRigidBody(entry.body.get());
    }
    for (Standalone& standalone : entry.standalones) {
        dynamics.removeCollisionObject(standalone.object.get());
    }
    // Users go before what they point to: the body before its compound, the body and standalones
    // before the collider shapes, and the shapes before the slots in their user pointers.
    entry.body.reset();
    entry.bodyShape.reset();
    entry.standalones.clear();
    entry.shapes.clear();
    entry.slots.clear();
    entry.rigidbody = nullptr;
    entry.kinematic = false;
    if (GameObject* object = entry.object.Get()) object->transform().SetNotesMoves(false);
}

// Builds the entry afresh. A missing, dying or inactive object stops after Teardown, which leaves
// the entry empty and no longer dirty.
void State::Rebuild(PhysicsObject& entry) {
    Teardown(entry);
    entry.dirty = false;
    GameObject* object = entry.object.Get();
    if (object == nullptr || object->isDestroying() || !object->activeInHierarchy()) return;
    // A new serial tells SyncJoints that the body was replaced: a constraint built for serial 5 no
    // longer matches once the entry carries 9.
    entry.serial = ++nextSerial;
    entry.layer = object->layer();
    Rigidbody* rigidbody = object->GetComponent<Rigidbody>();
    // A disabled Rigidbody counts as none, so the object's colliders become static ones.
    if (rigidbody != nullptr && !rigidbody->isActiveAndEnabled()) rigidbody = nullptr;
    const bool dynamic = rigidbody != nullptr && !rigidbody->isKinematic();
    const Vector3 scale = object->transform().lossyScale();
    const Pose pose{object->transform().position(), object->transform().rotation()};

    std::vector<std::pair<btCollisionShape*, btTransform>> solid;
    for (Collider* collider : object->GetComponents<Collider>()) {
        if (!collider->isActiveAndEnabled()) continue;
        BuiltShape built = collider->BuildShape(scale, dynamic);
        if (built.shape == nullptr) continue;
        // Slots are allocated one by one, so the pointers bullet holds stay valid while
        // entry.slots grows.
        auto slot = std::make_unique<ColliderSlot>();
        slot->collider = Handle<Collider>(collider);
        slot->owner = &entry;
        slot->isTrigger = collider->isTrigger();
        built.shape->setUserPointer(slot.get());
        const btTransform local(btQuaternion::getIdentity(), ToBullet(collider->center() * scale));
        // Solid colliders of a body are gathered into its one shape. Triggers, and all colliders
        // of an object without a body, get a collision object each, as contact response is
        // switched off per object and not per shape.
        if (rigidbody != nullptr && !collider->isTrigger()) {
            solid.emplace_back(built.shape.get(), local);
        } else {
            auto standalone = std::make_unique<btCollisionObject>();
            standalone->setCollisionShape(built.shape.get());
            standalone->setUserPointer(slot.get());
            int flags = standalone->getCollisionFlags();
            if (collider->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            // A trigger carried by a body counts as moving, so it meets static colliders.
            flags |= rigidbody != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT
                                          : btCollisionObject::CF_STATIC_OBJECT;
            standalone->setCollisionFlags(flags);
            standalone->setActivationState(rigidbody != nullptr ? DISABLE_DEACTIVATION
                                                                : ISLAND_SLEEPING);
            // The offset is applied inside the object's pose, so it turns with the object. It
            // already includes the scale: a center 1 up on an object of scale 2 lies 2 up.
            standalone->setWorldTransform(pose.ToBullet() * local);
            dynamics.addCollisionObject(standalone.get(), FilterGroup(entry), FilterMask(entry));
            entry.standalones.push_back({std::move(standalone), local});
        }
        // Moving the owner leaves the shape at its address, so the raw pointers in solid and in
        // the standalone still hold.
        entry.shapes.push_back(std::move(built));
        entry.slots.push_back(std::move(slot));
    }
    entry.staticPose = pose;
    if (!entry.standalones.empty() || rigidbody != nullptr) object->transform().SetNotesMoves(true);
    if (rigidbody == nullptr) return;

    entry.rigidbody = Handle<Rigidbody>(rigidbody);
    entry.kinematic = rigidbody->isKinematic();
    btCollisionShape* shape = nullptr;
    // A lone shape can serve as the body's shape only without an offset, since a body has no place
    // to store one. The rotation is the identity for every collider, so the origin alone decides.
    if (solid.size() == 1 && solid.front().second.getOrigin().isZero()) {
        shape = solid.front().first;
    } else if (!solid.empty()) {
        // The compound does not own its children; entry.shapes keeps them alive.
        auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(solid.size()));
        for (const auto& [child, local] : solid) compound->addChildShape(local, child);
        entry.bodyShape = std::move(compound);
        shape = entry.bodyShape.get();
    } else {
        // A bullet body needs a shape, so one without solid colliders gets an empty shape that
        // touches nothing.
        entry.bodyShape = std::make_unique<btEmptyShape>();
        shape = entry.bodyShape.get();
    }
    // Bullet takes mass 0 to mean that forces do not move the body.
    const float mass = entry.kinematic ? 0.0f : rigidbody->mass();
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    if (!entry.kinematic) {
        if (solid.empty()) {
            // A solid ball has inertia 2/5 * m * r^2, here 0.4 * 0.25 * m = 0.1 * m; an empty
            // shape could give no useful value.
            inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);  // a ball of radius 0.5
        } else {
            shape->calculateLocalInertia(mass, inertia);
        }
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = pose.ToBullet();
    const float step = world.time().fixedDeltaTime();
    info.m_linearDamping = DampingFor(rigidbody->drag(), step);
    info.m_angularDamping = DampingFor(rigidbody->angularDrag(), step);
    entry.body = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *entry.body;
    body.setUserPointer(&entry);
    if (entry.kinematic) {
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // A kinematic body is moved from outside the solver, so it must not fall asleep between
        // moves.
        body.setActivationState(DISABLE_DEACTIVATION);
    }
    if (!rigidbody->useGravity()) {
        // Must be set before addRigidBody, which otherwise gives a dynamic body the world's
        // gravity and overwrites the zero below.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0.0f, 0.0f, 0.0f));
    }
    const RigidbodyConstraints frozen = rigidbody->constraints();
    body.setLinearFactor(Factors(frozen, RigidbodyConstraints::FreezePositionX,
                                 RigidbodyConstraints::FreezePositionY,
                                 RigidbodyConstraints::FreezePositionZ));
    body.setAngularFactor(Factors(frozen, RigidbodyConstraints::FreezeRotationX,
                                  RigidbodyConstraints::FreezeRotationY,
                                  RigidbodyConstraints::FreezeRotationZ));
    dynamics.addRigidBody(&body, FilterGroup(entry), FilterMask(entry));
    if (!entry.kinematic) {
        // Frozen axes hold from the start: bullet's factors only scale what forces add.
        body.setLinearVelocity(ToBullet(rigidbody->velocity_) * body.getLinearFactor());
        body.setAngularVelocity(ToBullet(rigidbody->angularVelocity_) * body.getAngularFactor());
    }
    rigidbody->body_ = &body;
    entry.previous = entry.current = entry.written = pose;
}

// Takes the constraint out of the world before freeing it. The JointEntry itself stays in the map,
// and an entry without a constraint is fine.
void State::RemoveConstraint(JointEntry& entry) {
    if (entry.constraint != nullptr) dynamics.removeConstraint(entry.constraint.get());
    entry.constraint.reset();
}

// Brings every constraint in line with its joint and with the bodies that exist now. It needs
// rebuilt bodies in place, as it reads their serials and world transforms.
void State::SyncJoints() {
    for (auto it = joints.begin(); it != joints.end();) {
        JointEntry& entry = it->second;
        Joint* joint = entry.joint.Get();
        if (joint == nullptr || joint->isDestroying() || !joint->isActiveAndEnabled()) {
            RemoveConstraint(entry);
            it = joints.erase(it);
            continue;
        }
        // Advanced here, ahead of the later continues; the branch above has its next iterator from
        // erase.
        ++it;
        auto own = objects.find(joint->gameObject().slotId());
        // Without a body on this side, or on a named connected side, the joint waits: its entry
        // stays, and a later call tries again.
        if (own == objects.end() || own->second->body == nullptr) {
            RemoveConstraint(entry);
            continue;
        }
        PhysicsObject* connected = nullptr;
        if (Rigidbody* other = joint->connectedBody()) {
            auto found = objects.find(other->gameObject().slotId());
            if (found == objects.end() || found->second->body == nullptr) {
                RemoveConstraint(entry);
                continue;
            }
            connected = found->second.get();
        }
        // 0 stands for a joint to the world, which uses bullet's shared fixed body.
        const std::uint64_t connectedSerial = connected ? connected->serial : 0;
        if (!entry.dirty && entry.constraint != nullptr && entry.ownSerial == own->second->serial &&
            entry.connectedSerial == connectedSerial) {
            continue;
        }
        RemoveConstraint(entry);
        btRigidBody& ownBody = *own->second->body;
        btRigidBody& connectedBody =
            connected ? *connected->body : btTypedConstraint::getFixedBody();
        if (entry.dirty || !entry.framesKnown) {
            // The rest pose is where the bodies are now; later rebuilds keep it.
            entry.ownFrame = JointFrame(*joint, joint->transform().lossyScale());
            const btTransform connectedPose =
                connected ? connectedBody.getWorldTransform() : btTransform::getIdentity();
            // The same world placement seen from the other body. Without rotation, own at x = 3,
            // anchor at 1 and connected at x = 5 give a joint at 4 in the world and at -1 in the
            // connected frame.
            entry.connectedFrame =
                connectedPose.inverse() * ownBody.getWorldTransform() * entry.ownFrame;
            entry.framesKnown = true;
        }
        entry.dirty = false;
        entry.constraint =
            joint->BuildConstraint(ownBody, connectedBody, entry.ownFrame, entry.connectedFrame);
        const float step = world.time().fixedDeltaTime();
        if (std::isfinite(joint->breakForce())) {
            // Bullet compares the impulse of one step, so force is multiplied by time: 500 at a
            // step of 0.02 gives 10. An infinite force leaves bullet's own threshold alone.
            entry.constraint->setBreakingImpulseThreshold(joint->breakForce() * step);
        }
        // Bullet's flag means the opposite of ours: true turns off collisions between the joined
        // bodies.
        dynamics.addConstraint(entry.constraint.get(), !joint->enableCollision());
        entry.ownSerial = own->second->serial;
        entry.connectedSerial = connectedSerial;
    }
}

// Bullet disables a constraint that exceeds its breaking threshold, and that is the sign looked
// for here. The map entry is left for SyncJoints to erase once the joint is gone.
void State::CheckBrokenJoints() {
    for (auto& [id, entry] : joints) {
        if (entry.constraint == nullptr || entry.constraint->isEnabled()) continue;
        RemoveConstraint(entry);
        if (Joint* joint = entry.joint.Get()) world.Destroy(*joint);
    }
}

}  // namespace engine::physics_detail
