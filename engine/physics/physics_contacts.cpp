/*
 * Turns bullet's contact points into collider pairs and tells listeners which pairs began or
 * ended. DeliverPairs calls CollectPairs for the pairs of this step, compares them with those in
 * pairs, replaces pairs, and only then makes the exit calls followed by the enter calls. Leave
 * ends a single collider's pairs outside that comparison. Listeners may destroy or disable things
 * while calls are under way, so pairs is kept up to date before each round of calls and is asked
 * again between them.
 */
#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/collision_listener.h"
#include "engine/physics/physics_world_state.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/trigger_listener.h"

// Which colliders touch after a step, and the enter and exit calls that follow from it.
namespace engine::physics_detail {
namespace {

// Calls every live component of object that implements Listener; stops early once keep()
// turns false (a call ended the pair).
template <class Listener, class Call, class Keep>
void Notify(GameObject& object, Call call, Keep keep) {
    // Handles are gathered before any call, because a listener may add or remove components and
    // upset a walk over the live list.
    std::vector<Handle<Component>> listeners;
    for (const auto& component : object.components()) {
        if (dynamic_cast<Listener*>(component.get()) != nullptr) {
            listeners.emplace_back(component.get());
        }
    }
    for (const Handle<Component>& handle : listeners) {
        if (!keep()) return;
        Component* component = handle.Get();
        // Checked just before the call, as an earlier listener may have destroyed or disabled this
        // one.
        if (component == nullptr || !component->isActiveAndEnabled()) continue;
        call(*dynamic_cast<Listener*>(component));
    }
}

// Tells self's object that other arrived (enter) or left; keep() says whether the pair holds.
template <class Keep>
void Tell(Collider& self, Collider& other, bool trigger, bool enter, const Collision& collision,
          Keep keep) {
    GameObject& object = self.gameObject();
    if (trigger) {
        Notify<TriggerListener>(
            object,
            [&](TriggerListener& listener) {
                enter ? listener.OnTriggerEnter(other) : listener.OnTriggerExit(other);
            },
            keep);
    } else {
        Notify<CollisionListener>(
            object,
            [&](CollisionListener& listener) {
                enter ? listener.OnCollisionEnter(collision) : listener.OnCollisionExit(collision);
            },
            keep);
    }
}

}  // namespace

// The solver has already changed the velocities of colliding bodies when contacts are read, so the
// stored earlier one is used. An object that does not move counts as zero.
Vector3 State::VelocityBeforeStep(const Collider& collider) const {
    auto found = objects.find(collider.gameObject().slotId());
    return found != objects.end() && found->second->moves() ? found->second->velocityBefore
                                                            : Vector3(0.0f);
}

Collision State::CollisionWith(Collider& self, Collider& other, const Touch* touch,
                               bool first) const {
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = other.attachedRigidbody();
    // Self moving at 3 and other at -2 along one axis gives 5; seen from the other side it is -5.
    collision.relativeVelocity = VelocityBeforeStep(self) - VelocityBeforeStep(other);
    if (touch != nullptr) {
        collision.point = touch->point;
        // The stored normal points towards the first collider of the key, so it is flipped for the
        // second; each listener gets one pointing towards itself. Exits have no touch and keep the
        // default point and normal.
        collision.normal = first ? touch->normal : -touch->normal;
    }
    return collision;
}

bool State::InTouch(const PairKey& key) const {
    // The search needs pairs sorted: DeliverPairs copies them from sorted stepPairs, and Leave
    // erases without reordering.
    return std::binary_search(pairs.begin(), pairs.end(), key);
}

// The pointer leads into stepPairs, so it holds only until that list next changes.
const Touch* State::FoundTouch(const PairKey& key) const {
    const auto at =
        std::lower_bound(stepPairs.begin(), stepPairs.end(), key,
                         [](const FoundPair& pair, const PairKey& k) { return pair.key < k; });
    return at != stepPairs.end() && at->key == key ? &at->touch : nullptr;
}

void State::CollectPairs() {
    stepPairs.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Bullet also keeps points that are close but still apart: a distance of 0.01 is
            // skipped, 0 and -0.002 count as touching.
            if (point.getDistance() > 0.0f) continue;
            const ColliderSlot* a = SlotOf(manifold->getBody0(), point.m_index0);
            const ColliderSlot* b = SlotOf(manifold->getBody1(), point.m_index1);
            if (a == nullptr || b == nullptr || a == b) continue;
            // Two static colliders never make a pair, as nothing moved them into each other.
            if (!a->owner->moves() && !b->owner->moves()) continue;
            const SlotId idA = a->collider.id();
            const SlotId idB = b->collider.id();
            const bool trigger = a->isTrigger || b->isTrigger;
            // Bullet may list the two bodies in either order. The smaller id goes first so that a
            // pair has one key, and the normal, which points from B to A, is turned along with it.
            const bool swap = idB < idA;
            const PairKey key{swap ? idB : idA, swap ? idA : idB, trigger};
            const Vector3 normal = FromBullet(point.m_normalWorldOnB);
            stepPairs.push_back(
                {key, Touch{FromBullet(point.getPositionWorldOnB()), swap ? -normal : normal},
                 static_cast<int>(stepPairs.size())});
        }
    }
    // By key, each pair once with the first point found for it.
    std::sort(stepPairs.begin(), stepPairs.end(), [](const FoundPair& a, const FoundPair& b) {
        // std::sort does not keep equal keys in order, so the order number makes sure the first
        // point found is the one unique keeps.
        return a.key != b.key ? a.key < b.key : a.order < b.order;
    });
    stepPairs.erase(
        std::unique(stepPairs.begin(), stepPairs.end(),
                    [](const FoundPair& a, const FoundPair& b) { return a.key == b.key; }),
        stepPairs.end());
}

// The trigger flag is part of the key. When a touching collider becomes a trigger, the old key
// yields a collision exit and the new key a trigger enter.
void State::DeliverPairs() {
    CollectPairs();
    exitedPairs.clear();
    for (const PairKey& key : pairs) {
        if (FoundTouch(key) == nullptr) exitedPairs.push_back(key);
    }
    enteredPairs.clear();
    for (const FoundPair& pair : stepPairs) {
        if (!InTouch(pair.key)) enteredPairs.push_back(pair.key);
    }
    // Replaced before any listener runs, so that InTouch answers for this step and a Leave made
    // from within a call takes effect on the current pairs.
    pairs.clear();
    for (const FoundPair& pair : stepPairs) pairs.push_back(pair.key);

    for (const PairKey& key : exitedPairs) {
        Collider* a = static_cast<Collider*>(world.ResolveComponent(std::get<0>(key)));
        Collider* b = static_cast<Collider*>(world.ResolveComponent(std::get<1>(key)));
        // An exit needs both colliders; if either has been destroyed, neither side is told here.
        if (a == nullptr || b == nullptr) continue;
        const auto alive = [&] {
            return world.ResolveComponent(std::get<0>(key)) != nullptr &&
                   world.ResolveComponent(std::get<1>(key)) != nullptr;
        };
        Tell(*a, *b, std::get<2>(key), false, CollisionWith(*a, *b, nullptr, true), alive);
        Tell(*b, *a, std::get<2>(key), false, CollisionWith(*b, *a, nullptr, false), alive);
    }
    for (const PairKey& key : enteredPairs) {
        // Asks pairs and not just whether the colliders exist, so the remaining enter calls stop
        // as soon as Leave takes the pair out.
        const auto holds = [&] { return InTouch(key); };
        Collider* a = static_cast<Collider*>(world.ResolveComponent(std::get<0>(key)));
        Collider* b = static_cast<Collider*>(world.ResolveComponent(std::get<1>(key)));
        if (a == nullptr || b == nullptr || !holds()) continue;
        // Entered keys were taken from stepPairs, so the lookup has a touch to find.
        const Touch& touch = *FoundTouch(key);
        Tell(*a, *b, std::get<2>(key), true, CollisionWith(*a, *b, &touch, true), holds);
        Tell(*b, *a, std::get<2>(key), true, CollisionWith(*b, *a, &touch, false), holds);
    }
}

// Ends every pair of one collider at once. Only the other side of each pair gets an exit call; the
// leaving collider's own listeners get none.
void State::Leave(Collider& collider) {
    const SlotId leaving = collider.slotId();
    std::vector<PairKey> ended;
    for (const PairKey& key : pairs) {
        if (std::get<0>(key) == leaving || std::get<1>(key) == leaving) ended.push_back(key);
    }
    // Removed before the calls below, so a listener that leads back into Leave does not end the
    // same pairs twice, and the next DeliverPairs sends no second exit for them.
    std::erase_if(pairs, [&](const PairKey& key) {
        return std::get<0>(key) == leaving || std::get<1>(key) == leaving;
    });
    for (const PairKey& key : ended) {
        const bool leavingFirst = std::get<0>(key) == leaving;
        const SlotId otherId = leavingFirst ? std::get<1>(key) : std::get<0>(key);
        Collider* other = static_cast<Collider*>(world.ResolveComponent(otherId));
        if (other == nullptr) continue;
        const auto alive = [&] { return world.ResolveComponent(otherId) != nullptr; };
        // The leaving collider is self's counterpart here, so self is first in the key exactly
        // when the leaving one is not.
        Tell(*other, collider, std::get<2>(key), false,
             CollisionWith(*other, collider, nullptr, !leavingFirst), alive);
    }
}

}  // namespace engine::physics_detail
