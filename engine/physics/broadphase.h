#pragma once

#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine::physics_detail {

// Bullet marks a body without mass static as well; only a plain static collider counts.
bool IsPlainStatic(const btCollisionObject& object);

// Bullet's two-tree broadphase, shaped for levels of thousands of static colliders:
// - New static colliders wait, and go into the static tree together when settled, in an order
//   that keeps it balanced, pairing with the moving tree only (two static colliders never
//   pair). Bullet would put each into the moving tree and later, one by one, into the static
//   one: along a road both trees grow into chains, and each insert walks them.
// - A static collider that moves leaves the static tree and waits to go back in the same way.
// - A proxy that collides with nothing (filter group 0: a body that detects no collisions, such
//   as an animated ragdoll's bones) stays out of both trees: no pair and no query accepts it,
//   so moving it every step needs no refit and no search.
// - It can be taken down as a whole: removing the proxies of a level one by one refits the
//   trees and searches the pairs for each of them; a world that is going needs neither.
class Broadphase final : public btDbvtBroadphase {
public:
    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                   int shapeType, void* userPtr, int collisionFilterGroup,
                                   int collisionFilterMask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    // Each settles the waiting colliders first: until then they are in no tree.
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                 btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                 const btVector3& aabbMax) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                  btBroadphaseAabbCallback& callback) override;

    // Drops every pair and both trees; from then on a destroyed proxy is only freed. Nothing
    // may be added, moved or queried afterwards.
    void Dismantle(btDispatcher* dispatcher);

private:
    void Wait(btDbvtProxy& proxy);
    // Puts the waiting static colliders into the static tree and pairs them.
    void Settle();

    std::vector<btDbvtProxy*> waiting_;  // in the order they were made or moved
    bool dismantled_ = false;
};

}  // namespace engine::physics_detail
