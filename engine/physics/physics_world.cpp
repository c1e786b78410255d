/*
 * Drives the bullet world and keeps it in step with the game's objects. Component changes only
 * mark entries dirty; Sync applies them before a step or query, rebuilding objects, then joints,
 * then filters, and reads moved transforms last. A step goes on to apply forces, simulate, write
 * dynamic bodies back to their transforms and deliver the pairs in touch. Between steps, LateFrame
 * blends the last two placements of the bodies that ask for interpolation.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_world_state.h"
#include "engine/physics/rigidbody.h"

namespace engine {
// The state keeps a reference to layers_, which is declared before it and so is built first and
// destroyed last. SetGravity then hands the default gravity to bullet.
PhysicsWorld::PhysicsWorld(World& world)
    : world_(world), state_(std::make_unique<physics_detail::State>(world, layers_)) {
    SetGravity(gravity_);
}

// Defined here because the unique_ptr needs the full State type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    gravity_ = gravity;
    state_->dynamics.setGravity(physics_detail::ToBullet(gravity));
}

void PhysicsWorld::FixedStep(float step) {
    state_->Step(step);
}

void PhysicsWorld::LateFrame() {
    state_->Interpolate();
}

// Only notes the object, creating its entry on first use. The rebuild waits for the next Sync, so
// ten changes before a step cost one rebuild.
void PhysicsWorld::MarkDirty(GameObject& object) {
    auto& entry = state_->objects[object.slotId()];
    if (!entry) {
        entry = std::make_unique<physics_detail::PhysicsObject>();
        entry->object = object.handle();
        entry->id = object.slotId();
    }
    entry->dirty = true;
    state_->anyDirty = true;
}

void PhysicsWorld::ColliderLeaving(Collider& collider) {
    state_->Leave(collider);
}

// The entry is made on first use and its handle renewed each time; the constraint itself waits for
// SyncJoints.
void PhysicsWorld::JointChanged(Joint& joint) {
    physics_detail::JointEntry& entry = state_->joints[joint.slotId()];
    entry.joint = Handle<Joint>(joint);
    entry.dirty = true;
    state_->anyDirty = true;
}

namespace physics_detail {

State::State(World& owner, PhysicsLayers& worldLayers) : world(owner), layers(worldLayers) {
    // Starting from the current revision spares the first Sync a needless refilter.
    layersRevision = layers.revision();
    // Static colliders get new bounds when they are moved, not on every step.
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.getPairCache()->setOverlapFilterCallback(&staticPairs);
}

State::~State() {
    // Constraints refer to the bodies they join, so they must go before the bodies do.
    for (auto& [id, entry] : joints) RemoveConstraint(entry);
    broadphase.Dismantle(&dispatcher);
    for (auto& [id, entry] : objects) Teardown(*entry);
}

void State::Sync(BodyBounds bounds) {
    if (anyDirty) {
        // Cleared before the work, so a change marked during it would raise the flag again instead
        // of being lost.
        anyDirty = false;
        // Both lists hold raw pointers to entries that the loop below may erase, so they are
        // refilled from what remains.
        bodies.clear();
        byId.clear();
        for (auto it = objects.begin(); it != objects.end();) {
            PhysicsObject& entry = *it->second;
            if (entry.dirty) Rebuild(entry);
            if (!entry.object) {
                it = objects.erase(it);
                continue;
            }
            if (entry.body != nullptr) bodies.push_back(&entry);
            // The map is walked in id order, so byId comes out sorted, as the search in
            // ReadTransforms requires.
            byId.emplace_back(entry.id, &entry);
            ++it;
        }
        // Joints wait until every object is rebuilt, since a joint may connect two bodies that
        // were both replaced in this pass.
        SyncJoints();
    }
    // A change of the matrix can affect any object. A change of layers in the world matters only
    // if some entry's object is no longer on the layer it was filtered by.
    if (layersRevision != layers.revision()) {
        layersRevision = layers.revision();
        Refilter();
    } else if (layerChanges != world.layerChanges()) {
        layerChanges = world.layerChanges();
        for (auto& [id, entry] : objects) {
            GameObject* object = entry->object.Get();
            if (object != nullptr && object->layer() != entry->layer) {
                // One mismatch is enough, as Refilter goes through all objects.
                Refilter();
                break;
            }
        }
    }
    // Comes last because it finds objects through byId, which must already list those just built.
    ReadTransforms(bounds);
}

void State::Step(float step) {
    Sync(BodyBounds::ByTheStep);
    ApplyForces();
    // Taken after the impulses, which change velocity at once, and before the solver alters it in
    // contacts.
    for (PhysicsObject* entry : bodies) {
        entry->velocityBefore = FromBullet(entry->body->getLinearVelocity());
    }
    // With zero substeps bullet advances by exactly this step, keeping no leftover time and doing
    // no interpolation of its own.
    dynamics.stepSimulation(step, 0, step);
    std::vector<PhysicsObject*>& moved = DynamicByDepth();
    for (PhysicsObject* entry : moved) {
        entry->previous = entry->current;
        entry->current = Pose::FromBullet(entry->body->getWorldTransform());
    }
    // Written before the pairs are delivered, so that their handlers find this step's transforms.
    WriteBack(moved, 1.0f);
    CheckBrokenJoints();
    DeliverPairs();
}

// With x at 2 one step ago and 3 now, a fraction of 0.25 shows the body at 2.25. The bullet body
// itself stays at 3.
void State::Interpolate() {
    const float alpha = world.fixedStepFraction();
    std::vector<PhysicsObject*>& moved = DynamicByDepth();
    // Bodies that do not interpolate keep the placement the step gave them.
    std::erase_if(moved, [](PhysicsObject* entry) {
        const Rigidbody* rigidbody = entry->rigidbody.Get();
        return rigidbody == nullptr || !rigidbody->interpolate();
    });
    WriteBack(moved, alpha);
}

std::vector<PhysicsObject*>& State::DynamicByDepth() {
    byDepth.clear();
    for (PhysicsObject* entry : bodies) {
        GameObject* object = entry->object.Get();
        if (object == nullptr || !entry->dynamic()) continue;
        // Counts ancestors: a root has depth 0, its child 1.
        int depth = 0;
        for (Transform* t = object->transform().parent(); t != nullptr; t = t->parent()) ++depth;
        byDepth.emplace_back(depth, entry);
    }
    // Parents first: a child's world placement is written relative to its parent's new one.
    // Equal depths keep creation order (the order of their ids), without the
    // buffer a stable sort would take each step.
    std::sort(byDepth.begin(), byDepth.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->id < b.second->id;
    });
    dynamicByDepth.clear();
    for (const auto& [depth, entry] : byDepth) dynamicByDepth.push_back(entry);
    return dynamicByDepth;
}

void State::WriteBack(std::vector<PhysicsObject*>& moved, float alpha) {
    for (PhysicsObject* entry : moved) {
        GameObject* object = entry->object.Get();
        if (object == nullptr) continue;
        Transform& transform = object->transform();
        // A full step takes the current placement as it is, with no rounding from a blend.
        if (alpha >= 1.0f) {
            transform.SetPositionAndRotation(entry->current.position, entry->current.rotation);
        } else {
            transform.SetPositionAndRotation(
                math::Lerp(entry->previous.position, entry->current.position, alpha),
                math::Slerp(entry->previous.rotation, entry->current.rotation, alpha));
        }
        // Read back what the transform holds: its parent chain rounds differently.
        entry->written = {transform.position(), transform.rotation()};
    }
}

void State::ReadTransforms(BodyBounds bounds) {
    world.TakeMovedObjects(movedSinceRead);
    // In creation order, as every other pass over the objects, so runs repeat exactly.
    std::sort(movedSinceRead.begin(), movedSinceRead.end());
    auto from = byId.begin();
    for (SlotId id : movedSinceRead) {
        // Both are sorted, so each search starts where the last one ended.
        from = std::lower_bound(from, byId.end(), id,
                                [](const auto& entry, SlotId key) { return entry.first < key; });
        // Every listed id is smaller than this one, and the remaining moved ids are larger still,
        // so none can match.
        if (from == byId.end()) break;
        if (from->first == id) ReadTransform(*from->second, bounds);
    }
}

void State::ReadTransform(PhysicsObject& entry, BodyBounds bounds) {
    GameObject* object = entry.object.Get();
    if (object == nullptr) return;
    const Pose pose{object->transform().position(), object->transform().rotation()};
    if (entry.body != nullptr) {
        // A dynamic body whose transform someone moved jumps there.
        const bool jumps = !entry.kinematic && !(pose == entry.written);
        // A kinematic body follows its transform. A dynamic one is moved only when the transform
        // differs from what WriteBack recorded, so the physics does not take its own writes for a
        // jump.
        if (entry.kinematic || jumps) entry.body->setWorldTransform(pose.ToBullet());
        if (jumps) {
            // Bullet stretches a dynamic body's bounds back over where it was; a jump leaves
            // nothing behind.
            entry.body->setInterpolationWorldTransform(pose.ToBullet());
            // Bullet does not move sleeping bodies, so one lifted off its support would otherwise
            // hang there.
            entry.body->activate(true);
            // With all three equal, interpolation does not sweep across the jump and the next read
            // does not see it again.
            entry.previous = entry.current = entry.written = pose;
        }
        if ((entry.kinematic || jumps) && bounds == BodyBounds::Now) {
            dynamics.updateSingleAabb(entry.body.get());
        }
        // Uses the body's placement, not the transform's, because an interpolated transform lags
        // behind the body.
        PlaceStandalones(entry, entry.body->getWorldTransform());
    } else if (!(pose == entry.staticPose)) {
        entry.staticPose = pose;
        PlaceStandalones(entry, pose.ToBullet());
    }
}

// The bounds are refreshed here because the world is set not to update those of static objects on
// each step.
void State::PlaceStandalones(PhysicsObject& entry, const btTransform& bodyPose) {
    for (Standalone& standalone : entry.standalones) {
        standalone.object->setWorldTransform(bodyPose * standalone.local);
        dynamics.updateSingleAabb(standalone.object.get());
    }
}

void State::ApplyForces() {
    for (PhysicsObject* entry : bodies) {
        Rigidbody* rigidbody = entry->rigidbody.Get();
        if (rigidbody == nullptr) continue;
        // Emptied even for a kinematic body; otherwise pushes would pile up and act all at once
        // when it turned dynamic.
        const Vector3 force = std::exchange(rigidbody->pendingForce_, Vector3(0.0f));
        const Vector3 impulse = std::exchange(rigidbody->pendingImpulse_, Vector3(0.0f));
        if (entry->kinematic || (force == Vector3(0.0f) && impulse == Vector3(0.0f))) continue;
        entry->body->activate(true);
        // A force acts over the step, an impulse at once. On a free body of mass 2, an impulse of
        // 6 adds 3 to the speed, while a force of 6 over a step of 0.02 adds 0.06.
        entry->body->applyCentralForce(ToBullet(force));
        entry->body->applyCentralImpulse(ToBullet(impulse));
    }
}

// A group of 0 matches no mask, which hides the object from contacts and queries alike.
int State::FilterGroup(const PhysicsObject& entry) const {
    const Rigidbody* rigidbody = entry.rigidbody.Get();
    if (rigidbody != nullptr && !rigidbody->detectCollisions()) return 0;
    return static_cast<int>(LayerMask::Of(entry.layer).bits);
}

int State::FilterMask(const PhysicsObject& entry) const {
    if (FilterGroup(entry) == 0) return 0;
    return static_cast<int>(layers.CollisionMask(entry.layer).bits);
}

void State::Refilter() {
    // Taken out and put back: the broadphase only pairs proxies anew when they are added.
    for (auto& [id, entry] : objects) {
        GameObject* object = entry->object.Get();
        if (object == nullptr) continue;
        // Must be set before the filters are worked out, as both read entry.layer.
        entry->layer = object->layer();
        if (entry->body != nullptr) {
            dynamics.removeRigidBody(entry->body.get());
            dynamics.addRigidBody(entry->body.get(), FilterGroup(*entry), FilterMask(*entry));
            // A body asleep on something it no longer collides with has to wake to fall.
            entry->body->activate(true);
        }
        for (Standalone& standalone : entry->standalones) {
            dynamics.removeCollisionObject(standalone.object.get());
            dynamics.addCollisionObject(standalone.object.get(), FilterGroup(*entry),
                                        FilterMask(*entry));
        }
    }
}

bool SkipStaticPairs::needBroadphaseCollision(btBroadphaseProxy* first,
                                              btBroadphaseProxy* second) const {
    // This callback replaces bullet's own group and mask test, so that test is repeated here. Each
    // side must accept the other.
    if ((first->m_collisionFilterGroup & second->m_collisionFilterMask) == 0 ||
        (second->m_collisionFilterGroup & first->m_collisionFilterMask) == 0) {
        return false;
    }
    const auto isStatic = [](const btBroadphaseProxy* proxy) {
        return IsPlainStatic(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    };
    return !(isStatic(first) && isStatic(second));
}

const ColliderSlot* SlotOfShape(const btCollisionShape* shape) {
    return shape != nullptr ? static_cast<const ColliderSlot*>(shape->getUserPointer()) : nullptr;
}

// An index outside the compound, such as the -1 of a hit without shape info, gives null. For a
// single shape the index is ignored.
const ColliderSlot* SlotOf(const btCollisionObject* object, int childIndex) {
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape != nullptr && shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
        shape = compound->getChildShape(childIndex);
    }
    return SlotOfShape(shape);
}

}  // namespace physics_detail
}  // namespace engine
