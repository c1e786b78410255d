#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/slot_id.h"
#include "engine/tween/tween_node.h"
#include "engine/tween/tween_target.h"

namespace engine {
class World;
}

namespace engine::tween {

// Every tween of one world. It steps them once per frame in the world's continuation phase,
// after Update and the coroutines and before LateUpdate, so that late code (cameras, things
// that undo a parent's turn) sees this frame's values. A tween created during Update moves
// in the same frame; one created later moves from the next frame.
class TweenManager {
public:
    // The manager of world, created (and scheduled) on first use; it lives as long as the world.
    static TweenManager& Of(World& world);
    // The manager of the current world; null when no world exists.
    static TweenManager* Current();

    explicit TweenManager(std::uint32_t serial) : slots_(serial) {}

    SlotId Add(std::unique_ptr<detail::TweenNode> node);
    // The living tween with this id (nested ones included), or null.
    detail::TweenNode* Find(SlotId id) const;
    // Hands a free-standing tween that has not started over to a sequence; null (with a
    // warning) when it cannot go there.
    std::unique_ptr<detail::TweenNode> Adopt(SlotId id, const detail::TweenNode& sequence);

    // Moves every playing free-standing tween on; tweens that ignore the time scale by the
    // unscaled delta.
    void Step(float delta, float unscaledDelta);
    // Kills (or completes) every tween of target, those inside sequences too; answers how many.
    int KillTweensOf(const TweenTarget& target, bool complete);
    // Free-standing tweens that have not died yet (sequences count as one).
    int activeCount() const;

private:
    void Sweep();

    SlotTable<detail::TweenNode> slots_;
    std::vector<std::unique_ptr<detail::TweenNode>> nodes_;  // null where one was adopted
};

}  // namespace engine::tween
