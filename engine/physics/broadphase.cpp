#include "engine/physics/broadphase.h"

namespace engine::physics_detail {
namespace {

struct RemoveEveryPair final : btOverlapCallback {
    bool processOverlap(btBroadphasePair&) override { return true; }
};

}  // namespace

void Broadphase::Dismantle(btDispatcher* dispatcher) {
    RemoveEveryPair removeEveryPair;
    m_paircache->processAllOverlappingPairs(&removeEveryPair, dispatcher);
    m_sets[DYNAMIC_SET].clear();
    m_sets[FIXED_SET].clear();
    for (btDbvtProxy*& stage : m_stageRoots) stage = nullptr;
    dismantled_ = true;
}

void Broadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    if (!dismantled_) {
        btDbvtBroadphase::destroyProxy(proxy, dispatcher);
        return;
    }
    // Made by the base class with bullet's aligned allocator, which frees it the same way.
    btAlignedFree(proxy);
}

}  // namespace engine::physics_detail
