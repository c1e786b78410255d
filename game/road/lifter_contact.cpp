/*
 * Climbs from the collider's own transform through its parents and stops at the first object
 * tagged "Player"; passing the root means false.
 */
#include "game/road/lifter_contact.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"

namespace game {

bool IsPlayerCollider(const engine::Collider& collider) {
    for (const engine::Transform* at = &collider.transform(); at != nullptr; at = at->parent()) {
        if (at->gameObject().CompareTag("Player")) return true;
    }
    return false;
}

}  // namespace game
