#include "engine/physics/broadphase.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace engine::physics_detail {
namespace {

// Where a proxy outside both trees stands, told apart from bullet's stages by its own values.
constexpr int kWaiting = btDbvtBroadphase::STAGECOUNT + 1;        // a static collider, not settled
constexpr int kCollidesNever = btDbvtBroadphase::STAGECOUNT + 2;  // filter group 0

struct RemoveEveryPair final : btOverlapCallback {
    bool processOverlap(btBroadphasePair&) override { return true; }
};

// Pairs one proxy with every leaf of a tree its bounds touch.
struct PairWith final : btDbvt::ICollide {
    btDbvtBroadphase& broadphase;
    btDbvtProxy* proxy;
    PairWith(btDbvtBroadphase& owner, btDbvtProxy* own) : broadphase(owner), proxy(own) {}
    void Process(const btDbvtNode* leaf) override {
        auto* other = static_cast<btDbvtProxy*>(leaf->data);
        if (other == proxy) return;
        broadphase.m_paircache->addOverlappingPair(other, proxy);
        ++broadphase.m_newpairs;
    }
};

// Bullet's stage lists link each proxy to its neighbours; the same linking as its own.
void Link(btDbvtProxy& proxy, btDbvtProxy*& list) {
    proxy.links[0] = nullptr;
    proxy.links[1] = list;
    if (list != nullptr) list->links[0] = &proxy;
    list = &proxy;
}

void Unlink(btDbvtProxy& proxy, btDbvtProxy*& list) {
    if (proxy.links[0] != nullptr) {
        proxy.links[0]->links[1] = proxy.links[1];
    } else {
        list = proxy.links[1];
    }
    if (proxy.links[1] != nullptr) proxy.links[1]->links[0] = proxy.links[0];
    proxy.links[0] = proxy.links[1] = nullptr;
}

// The lowest bits of count in reverse order. Counting 0..2^bits-1 reversed visits a range
// coarse to fine: its start, its middle, its quarters, its eighths... Inserted in that order,
// colliders made in road order build a balanced tree.
std::size_t Reversed(std::size_t count, int bits) {
    std::size_t reversed = 0;
    for (int bit = 0; bit < bits; ++bit) {
        if ((count >> bit) & 1U) reversed |= std::size_t{1} << (bits - 1 - bit);
    }
    return reversed;
}

bool IsPlainStaticObject(const void* collisionObject) {
    return IsPlainStatic(*static_cast<const btCollisionObject*>(collisionObject));
}

}  // namespace

bool IsPlainStatic(const btCollisionObject& object) {
    const int flags = object.getCollisionFlags();
    return (flags &
            (btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT)) ==
           btCollisionObject::CF_STATIC_OBJECT;
}

btBroadphaseProxy* Broadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                           int shapeType, void* userPtr, int collisionFilterGroup,
                                           int collisionFilterMask, btDispatcher* dispatcher) {
    const bool collidesNever = collisionFilterGroup == 0;
    if (!collidesNever && !IsPlainStaticObject(userPtr)) {
        return btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr,
                                             collisionFilterGroup, collisionFilterMask, dispatcher);
    }
    // Made as bullet makes its own, so either of them frees it the same way.
    auto* proxy = new (btAlignedAlloc(sizeof(btDbvtProxy), 16))
        btDbvtProxy(aabbMin, aabbMax, userPtr, collisionFilterGroup, collisionFilterMask);
    proxy->m_uniqueId = ++m_gid;
    proxy->leaf = nullptr;
    proxy->links[0] = proxy->links[1] = nullptr;
    if (collidesNever) {
        proxy->stage = kCollidesNever;
    } else {
        Wait(*proxy);
    }
    return proxy;
}

void Broadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    auto& own = *static_cast<btDbvtProxy*>(proxy);
    if (dismantled_ || own.stage == kCollidesNever) {
        btAlignedFree(proxy);
        return;
    }
    if (own.stage == kWaiting) {
        std::erase(waiting_, &own);
        m_paircache->removeOverlappingPairsContainingProxy(proxy, dispatcher);
        btAlignedFree(proxy);
        return;
    }
    btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void Broadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin,
                         const btVector3& aabbMax, btDispatcher* dispatcher) {
    auto& own = *static_cast<btDbvtProxy*>(proxy);
    if (own.stage == STAGECOUNT && IsPlainStaticObject(own.m_clientObject)) {
        m_sets[FIXED_SET].remove(own.leaf);
        own.leaf = nullptr;
        Unlink(own, m_stageRoots[STAGECOUNT]);
        Wait(own);
    }
    if (own.stage == kWaiting || own.stage == kCollidesNever) {
        own.m_aabbMin = aabbMin;
        own.m_aabbMax = aabbMax;
        return;
    }
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
}

void Broadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    Settle();
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
}

void Broadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                         btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                         const btVector3& aabbMax) {
    Settle();
    btDbvtBroadphase::rayTest(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
}

void Broadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                          btBroadphaseAabbCallback& callback) {
    Settle();
    btDbvtBroadphase::aabbTest(aabbMin, aabbMax, callback);
}

void Broadphase::Wait(btDbvtProxy& proxy) {
    proxy.stage = kWaiting;
    waiting_.push_back(&proxy);
}

void Broadphase::Settle() {
    if (waiting_.empty()) return;
    const std::size_t size = waiting_.size();
    const int bits = std::countr_zero(std::bit_ceil(size));
    for (std::size_t count = 0; count < std::size_t{1} << bits; ++count) {
        const std::size_t index = Reversed(count, bits);
        if (index >= size) continue;
        btDbvtProxy& proxy = *waiting_[index];
        proxy.leaf = m_sets[FIXED_SET].insert(
            btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax), &proxy);
        proxy.stage = STAGECOUNT;
        Link(proxy, m_stageRoots[STAGECOUNT]);
    }
    for (btDbvtProxy* proxy : waiting_) {
        PairWith pairWith(*this, proxy);
        m_sets[DYNAMIC_SET].collideTV(m_sets[DYNAMIC_SET].m_root, proxy->leaf->volume, pairWith);
    }
    // A moved collider may keep pairs it no longer touches; the next step's cleanup drops them.
    m_needcleanup = true;
    waiting_.clear();
}

void Broadphase::Dismantle(btDispatcher* dispatcher) {
    RemoveEveryPair removeEveryPair;
    m_paircache->processAllOverlappingPairs(&removeEveryPair, dispatcher);
    m_sets[DYNAMIC_SET].clear();
    m_sets[FIXED_SET].clear();
    for (btDbvtProxy*& stage : m_stageRoots) stage = nullptr;
    waiting_.clear();
    dismantled_ = true;
}

}  // namespace engine::physics_detail
