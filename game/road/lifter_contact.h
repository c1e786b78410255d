#pragma once

namespace engine {
class Collider;
}

namespace game {

// Whether a collider belongs to the player's fighter: its own object or one of its ancestors
// carries the tag "Player". Lifters react to nothing else.
bool IsPlayerCollider(const engine::Collider& collider);

}  // namespace game
