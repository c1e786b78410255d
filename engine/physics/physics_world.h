#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_query.h"

namespace engine {

class Collider;
class GameObject;
class Joint;
class Rigidbody;
namespace physics_detail {
class State;
}

// The physics of one world: it steps at the world's fixed step, keeps colliders, bodies and
// joints in a bullet world, delivers trigger and contact calls, and answers queries. It is
// started on first use (world.EnsureSystem<PhysicsWorld>()) and lives as long as that world.
//
// Changes made by components (enabling, sizes, flags) are gathered and applied at the start of
// the next step or query, in the order of the objects' creation, so the same scene and the
// same inputs always give the same motion. Placements are read only from the objects whose
// transforms moved since the last step or query.
class PhysicsWorld final : public WorldSystem {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    PhysicsLayers& layers() { return layers_; }
    const PhysicsLayers& layers() const { return layers_; }
    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity);

    // The nearest collider the ray meets within maxDistance; direction need not be unit length.
    std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                      float maxDistance, LayerMask mask = LayerMask::Everything(),
                                      QueryTriggers triggers = QueryTriggers::Collide);
    // Fills results with the colliders that overlap or touch the oriented box, each once, and
    // returns how many it wrote; any beyond the buffer's size are left out. Only whether each
    // shape meets the box is tested, no contact points, so a trigger sweep per frame is cheap.
    int OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                   std::span<Collider*> results, LayerMask mask = LayerMask::Everything(),
                   QueryTriggers triggers = QueryTriggers::Collide);
    std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                      const Quaternion& orientation,
                                      LayerMask mask = LayerMask::Everything(),
                                      QueryTriggers triggers = QueryTriggers::Collide);

    void FixedStep(float step) override;
    void LateFrame() override;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class Joint;

    void MarkDirty(GameObject& object);
    void ColliderLeaving(Collider& collider);
    void JointChanged(Joint& joint);

    World& world_;
    PhysicsLayers layers_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    std::unique_ptr<physics_detail::State> state_;
};

}  // namespace engine
