/*
 * Answers ray and box queries from the bullet world. A query first syncs gathered component
 * changes and moved transforms, refreshing bounds at once, so the search sees current placements.
 * Candidates are filtered by layer and trigger setting before their shapes are tested, and what
 * was hit is traced through its ColliderSlot back to the engine's collider. Both box queries share
 * one search and differ only in the output that gathers the results.
 */
#include <algorithm>

#include "engine/physics/box_probe.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_state.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

using physics_detail::ColliderSlot;
using physics_detail::FromBullet;
using physics_detail::ToBullet;

// Rays further than this are cut short; bullet's numbers lose meaning beyond it.
constexpr float kLongestRay = 1e6f;

// The filter group holds the object's layer bit, or 0 when its rigidbody does not detect
// collisions, so such an object fails for every mask. An object without contact response counts as
// a trigger.
bool Accepts(const btBroadphaseProxy* proxy, LayerMask mask, QueryTriggers triggers) {
    if ((static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & mask.bits) == 0) return false;
    if (triggers == QueryTriggers::Collide) return true;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object->hasContactResponse();
}

// Null both for a missing slot and for a handle whose collider is gone, so callers need only one
// check.
Collider* Resolve(const ColliderSlot* slot) {
    return slot ? slot->collider.Get() : nullptr;
}

// Remembers the child index beside the object, because a compound holds several colliders and the
// object alone would not tell which was struck.
struct NearestRay final : btCollisionWorld::RayResultCallback {
    LayerMask mask;
    QueryTriggers triggers;
    int childIndex = -1;
    btVector3 normal{0.0f, 0.0f, 0.0f};

    NearestRay(LayerMask layers, QueryTriggers seeTriggers) : mask(layers), triggers(seeTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(proxy, mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        // Bullet skips whatever lies beyond this fraction, so each hit accepted later is nearer
        // and may simply replace the last.
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        // For a compound, bullet passes the child's index in the triangle field.
        childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        // A normal is a direction, so a local one is turned by the basis alone, without the
        // position.
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return result.m_hitFraction;
    }
};

// Adds each collider touching the probe once, in the order the broadphase finds them, while
// the output has room.
template <class Output>
struct BoxOverlap final : btBroadphaseAabbCallback {
    const physics_detail::BoxProbe& probe;
    LayerMask mask;
    QueryTriggers triggers;
    Output& output;

    BoxOverlap(const physics_detail::BoxProbe& box, LayerMask layers, QueryTriggers seeTriggers,
               Output& out)
        : probe(box), mask(layers), triggers(seeTriggers), output(out) {}

    bool process(const btBroadphaseProxy* proxy) override {
        // Returning true carries the sweep on; a rejected candidate must not end it.
        if (!Accepts(proxy, mask, triggers)) return true;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const btCollisionShape& shape = *object->getCollisionShape();
        const btTransform& pose = object->getWorldTransform();
        if (!shape.isCompound()) {
            Report(shape, pose);
            return true;
        }
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        // Each child shape can belong to a different collider, so each is tested at its own world
        // pose: the body's pose times the child's.
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
            Report(*compound.getChildShape(i), pose * compound.getChildTransform(i));
        }
        return true;
    }

    void Report(const btCollisionShape& shape, const btTransform& pose) {
        // The broadphase compares bounding boxes only; a rotated or round shape can pass that and
        // still miss the probe.
        if (!probe.Touches(shape, pose)) return;
        if (Collider* collider = Resolve(physics_detail::SlotOfShape(&shape))) output.Add(collider);
    }
};

// Writes into the caller's buffer without allocating. With room for two and A and B written, a
// third collider C is dropped.
struct SpanOutput {
    std::span<Collider*> results;
    int count = 0;
    void Add(Collider* collider) {
        // Only the first count entries are ours; what the caller left in the rest must not pass
        // for a duplicate.
        const auto written = results.first(static_cast<size_t>(count));
        if (count == static_cast<int>(results.size()) ||
            std::find(written.begin(), written.end(), collider) != written.end()) {
            return;
        }
        results[static_cast<size_t>(count++)] = collider;
    }
};

struct VectorOutput {
    std::vector<Collider*> results;
    void Add(Collider* collider) {
        if (std::find(results.begin(), results.end(), collider) == results.end()) {
            results.push_back(collider);
        }
    }
};

template <class Output>
void Overlap(btBroadphaseInterface& broadphase, const Vector3& center, const Vector3& halfExtents,
             const Quaternion& orientation, LayerMask mask, QueryTriggers triggers,
             Output& output) {
    const physics_detail::BoxProbe probe(center, halfExtents, orientation);
    btVector3 low;
    btVector3 high;
    // These bounds enclose the rotated box, so they may bring in too many candidates but leave out
    // none that touch it.
    probe.shape().getAabb(probe.pose(), low, high);
    BoxOverlap<Output> overlap(probe, mask, triggers, output);
    broadphase.aabbTest(low, high, overlap);
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction,
                                                float maxDistance, LayerMask mask,
                                                QueryTriggers triggers) {
    const Vector3 unit = math::Normalized(direction);
    const float length = std::min(maxDistance, kLongestRay);
    // Written as a negation so that a NaN length is turned away along with zero and negative ones.
    if (unit == Vector3(0.0f) || !(length > 0.0f)) return std::nullopt;
    state_->Sync(physics_detail::BodyBounds::Now);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + unit * length);
    NearestRay nearest(mask, triggers);
    state_->dynamics.rayTest(from, to, nearest);
    if (!nearest.hasHit()) return std::nullopt;
    Collider* collider =
        Resolve(physics_detail::SlotOf(nearest.m_collisionObject, nearest.childIndex));
    if (collider == nullptr) return std::nullopt;
    RaycastHit hit;
    // The fraction is of the shortened ray: 0.2 of a length of 50 gives a distance of 10.
    hit.distance = nearest.m_closestHitFraction * length;
    hit.point = origin + unit * hit.distance;
    hit.normal = math::Normalized(FromBullet(nearest.normal));
    hit.collider = collider;
    hit.rigidbody = collider->attachedRigidbody();
    return hit;
}

int PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                             const Quaternion& orientation, std::span<Collider*> results,
                             LayerMask mask, QueryTriggers triggers) {
    // With no room for a result, even the sync is skipped.
    if (results.empty()) return 0;
    state_->Sync(physics_detail::BodyBounds::Now);
    SpanOutput output{results};
    Overlap(state_->broadphase, center, halfExtents, orientation, mask, triggers, output);
    return output.count;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& orientation, LayerMask mask,
                                                QueryTriggers triggers) {
    state_->Sync(physics_detail::BodyBounds::Now);
    VectorOutput output;
    Overlap(state_->broadphase, center, halfExtents, orientation, mask, triggers, output);
    // A member is not moved out by a plain return, so without the move the vector would be copied.
    return std::move(output.results);
}

}  // namespace engine
