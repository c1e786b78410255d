/*
 * Rebuilds the physics of one skeleton on another, matching objects by name and ignoring how they
 * are nested. Copy first clears the target, then makes two passes over it: one for bodies and
 * colliders, one for joints, whose connected bodies are looked up by name among the targets.
 * Components are created anew from the source's values, and the source itself is left unchanged.
 */
#include "game/character/copy_ragdoll.h"

#include <functional>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/cone_twist_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace game {
namespace {

// The list includes root itself and puts each parent before its children.
std::vector<engine::Transform*> Below(engine::Transform& root) {
    std::vector<engine::Transform*> all;
    std::function<void(engine::Transform&)> walk = [&](engine::Transform& t) {
        all.push_back(&t);
        for (engine::Transform* child : t.children()) walk(*child);
    };
    walk(root);
    return all;
}

// The first match in list order wins, so with duplicate names the later sources are not used,
// while every target of that name gets the same source.
engine::Transform* Named(const std::vector<engine::Transform*>& all, const std::string& name) {
    for (engine::Transform* t : all) {
        if (t->gameObject().name() == name) return t;
    }
    return nullptr;
}

// An object may carry several colliders of one kind, and each gets its own copy. Just the shape
// values are carried over; other collider settings stay at their defaults.
void CopyColliders(engine::GameObject& from, engine::GameObject& to) {
    for (auto* box : from.GetComponents<engine::BoxCollider>()) {
        auto& copy = to.AddComponent<engine::BoxCollider>();
        copy.SetCenter(box->center());
        copy.SetSize(box->size());
    }
    for (auto* sphere : from.GetComponents<engine::SphereCollider>()) {
        auto& copy = to.AddComponent<engine::SphereCollider>();
        copy.SetCenter(sphere->center());
        copy.SetRadius(sphere->radius());
    }
    for (auto* capsule : from.GetComponents<engine::CapsuleCollider>()) {
        auto& copy = to.AddComponent<engine::CapsuleCollider>();
        copy.SetCenter(capsule->center());
        copy.SetRadius(capsule->radius());
        copy.SetDirection(capsule->direction());
        copy.SetHeight(capsule->height());
    }
}

}  // namespace

void CopyRagdoll::ClearComponents() {
    if (!copyTo) return;
    for (engine::Transform* t : Below(copyTo->transform())) {
        engine::GameObject& object = t->gameObject();
        // Joints refer to bodies, so they are removed first. Joints and colliders are asked for by
        // base type, which also takes kinds that Copy does not make.
        for (auto* joint : object.GetComponents<engine::Joint>()) world().Destroy(*joint);
        for (auto* collider : object.GetComponents<engine::Collider>()) world().Destroy(*collider);
        for (auto* body : object.GetComponents<engine::Rigidbody>()) world().Destroy(*body);
    }
}

void CopyRagdoll::Copy() {
    if (!copyFrom || !copyTo) return;
    ClearComponents();
    const auto sources = Below(copyFrom->transform());
    const auto targets = Below(copyTo->transform());
    // Bodies first, so every joint finds the body it connects to.
    for (engine::Transform* target : targets) {
        engine::Transform* source = Named(sources, target->gameObject().name());
        if (source == nullptr) continue;
        // Mass is the one body value carried over. A source without a body still passes on its
        // colliders below.
        if (auto* body = source->gameObject().GetComponent<engine::Rigidbody>()) {
            target->gameObject().AddComponent<engine::Rigidbody>().SetMass(body->mass());
        }
        CopyColliders(source->gameObject(), target->gameObject());
    }
    for (engine::Transform* target : targets) {
        engine::Transform* source = Named(sources, target->gameObject().name());
        auto* joint =
            source ? source->gameObject().GetComponent<engine::ConeTwistJoint>() : nullptr;
        if (joint == nullptr) continue;
        // Stays null when the source joint has no connected body or no target bears that body's
        // name. Otherwise a joint tied to the source's "hips" ends up tied to the target's "hips",
        // never to the source skeleton.
        engine::Rigidbody* connected = nullptr;
        if (engine::Rigidbody* sourceConnected = joint->connectedBody()) {
            if (engine::Transform* named = Named(targets, sourceConnected->gameObject().name())) {
                connected = named->gameObject().GetComponent<engine::Rigidbody>();
            }
        }
        auto& copy = target->gameObject().AddComponent<engine::ConeTwistJoint>();
        copy.SetConnectedBody(connected);
        copy.SetSwingLimits(joint->swing1Limit(), joint->swing2Limit());
        copy.SetTwistLimits(joint->lowTwistLimit(), joint->highTwistLimit());
    }
}

}  // namespace game
