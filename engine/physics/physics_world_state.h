#pragma once

// Internal to the physics: the bullet world and what it holds for each object and joint.

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/handle.h"
#include "engine/core/world.h"
#include "engine/physics/broadphase.h"
#include "engine/physics/built_shape.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collision_listener.h"
#include "engine/physics/physics_layers.h"

namespace engine {

class Collider;
class Joint;
class Rigidbody;

namespace physics_detail {

struct PhysicsObject;

// What a bullet shape or collision object points back to.
struct ColliderSlot {
    Handle<Collider> collider;
    PhysicsObject* owner = nullptr;
    bool isTrigger = false;
};

// A collision object that stands on its own: a static collider, or a trigger of any object.
struct Standalone {
    std::unique_ptr<btCollisionObject> object;
    btTransform local;  // from the object's origin to the shape's centre
};

// Everything bullet holds for one game object; rebuilt as a whole when its physics changes.
struct PhysicsObject {
    ObjectHandle object;
    SlotId id;
    bool dirty = true;
    std::uint64_t serial = 0;  // grows with every build, so joints notice new bodies
    int layer = 0;
    Handle<Rigidbody> rigidbody;
    bool kinematic = false;
    std::vector<std::unique_ptr<ColliderSlot>> slots;
    std::vector<BuiltShape> shapes;
    std::unique_ptr<btCollisionShape> bodyShape;  // the compound or empty shape of a body
    std::unique_ptr<btRigidBody> body;
    std::vector<Standalone> standalones;
    Pose staticPose;               // where the standalones were last placed
    Pose previous;                 // body placement one step ago, for interpolation
    Pose current;                  // body placement after the last step
    Pose written;                  // the transform as the last write-back left it
    Vector3 velocityBefore{0.0f};  // before the last step, for how hard contacts struck

    bool moves() const { return body != nullptr; }
    bool dynamic() const { return body != nullptr && !kinematic; }
};

struct JointEntry {
    Handle<Joint> joint;
    std::unique_ptr<btTypedConstraint> constraint;
    bool dirty = true;
    bool framesKnown = false;
    btTransform ownFrame;
    btTransform connectedFrame;
    std::uint64_t ownSerial = 0;
    std::uint64_t connectedSerial = 0;
};

// A pair of colliders in touch; the flag tells a trigger pair from a solid one.
using PairKey = std::tuple<SlotId, SlotId, bool>;

struct Touch {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};  // from the second collider towards the first
};

struct FoundPair {
    PairKey key;
    Touch touch;
    int order;  // which contact point of the step it was: the first one found counts
};

// Keeps bullet from pairing two static colliders: they never meet, and every two that share a
// spot (a level's pick-ups made at their parent before they are placed) would hold a pair
// until the broadphase happened to clean it.
struct SkipStaticPairs final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first,
                                 btBroadphaseProxy* second) const override;
};

// Whether a moved body's bounds are refreshed as it is read: a query needs them at once, while a
// step refreshes the bounds of every moving body itself.
enum class BodyBounds { Now, ByTheStep };

class State {
public:
    State(World& world, PhysicsLayers& layers);
    ~State();
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    World& world;
    PhysicsLayers& layers;
    SkipStaticPairs staticPairs;  // outlives the bullet world that asks it
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    Broadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

    std::map<SlotId, std::unique_ptr<PhysicsObject>> objects;  // creation order
    // The objects with a body, in the same order: what a step goes through, however many
    // static colliders a level holds. Refilled whenever gathered changes are applied.
    std::vector<PhysicsObject*> bodies;
    // Every object by id, sorted, for finding the moved ones quicker than through the tree.
    std::vector<std::pair<SlotId, PhysicsObject*>> byId;
    std::map<SlotId, JointEntry> joints;
    // The pairs in touch after the last step, sorted. Sorted lists rather than trees: a step
    // rebuilds them, and reusing their room keeps a steady step from allocating.
    std::vector<PairKey> pairs;
    std::vector<FoundPair> stepPairs;  // the step's pairs, sorted by key
    std::vector<PairKey> exitedPairs;
    std::vector<PairKey> enteredPairs;
    std::vector<SlotId> movedSinceRead;  // reused from one read to the next
    std::uint64_t layerChanges = 0;
    bool anyDirty = false;
    std::uint64_t nextSerial = 0;
    std::uint64_t layersRevision = 0;

    // Applies gathered changes and reads moved transforms into bullet.
    void Sync(BodyBounds bounds);
    void Step(float step);
    void Interpolate();

    void Rebuild(PhysicsObject& entry);
    void Teardown(PhysicsObject& entry);
    void SyncJoints();
    void RemoveConstraint(JointEntry& entry);
    void CheckBrokenJoints();
    void Refilter();
    // Only what moved since the last read: the world notes the transforms of built objects.
    void ReadTransforms(BodyBounds bounds);
    void ReadTransform(PhysicsObject& entry, BodyBounds bounds);
    void PlaceStandalones(PhysicsObject& entry, const btTransform& bodyPose);
    void ApplyForces();
    void WriteBack(std::vector<PhysicsObject*>& moved, float alpha);

    bool InTouch(const PairKey& key) const;
    void CollectPairs();
    const Touch* FoundTouch(const PairKey& key) const;
    void DeliverPairs();
    Vector3 VelocityBeforeStep(const Collider& collider) const;
    Collision CollisionWith(Collider& self, Collider& other, const Touch* touch, bool first) const;
    void Leave(Collider& collider);

    int FilterGroup(const PhysicsObject& entry) const;
    int FilterMask(const PhysicsObject& entry) const;
    // The dynamic bodies, parents first; the list is refilled by every call.
    std::vector<PhysicsObject*>& DynamicByDepth();
    std::vector<std::pair<int, PhysicsObject*>> byDepth;  // room for DynamicByDepth
    std::vector<PhysicsObject*> dynamicByDepth;
};

// The collider behind a collision object, or null. childIndex picks the child of a compound.
const ColliderSlot* SlotOf(const btCollisionObject* object, int childIndex);
const ColliderSlot* SlotOfShape(const btCollisionShape* shape);

}  // namespace physics_detail
}  // namespace engine
