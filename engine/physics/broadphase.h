#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace engine::physics_detail {

// Bullet's two-tree broadphase, which can also be taken down as a whole. Removing the
// proxies of a level's thousands of colliders one by one refits the trees and searches the
// pairs for each of them; a world that is going needs neither.
class Broadphase final : public btDbvtBroadphase {
public:
    // Drops every pair and both trees; from then on a destroyed proxy is only freed. Nothing
    // may be added, moved or queried afterwards.
    void Dismantle(btDispatcher* dispatcher);

    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

private:
    bool dismantled_ = false;
};

}  // namespace engine::physics_detail
