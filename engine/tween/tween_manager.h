#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/slot_id.h"
#include "engine/core/world.h"
#include "engine/tween/tween_node.h"
#include "engine/tween/tween_target.h"

namespace engine::tween {

// Every tween of one world, a service of it started on first use. It steps them in the
// frame's animate phase, after Update and the coroutines and before LateUpdate, so that late
// code (cameras, things that undo a parent's turn) sees this frame's values. A tween created
// during Update moves in the same frame; one created later moves from the next frame.
class TweenManager final : public WorldSystem {
public:
    explicit TweenManager(World& world);

    SlotId Add(std::unique_ptr<detail::TweenNode> node);
    // The living tween with this id (nested ones included), or null.
    detail::TweenNode* Find(SlotId id) const;
    // Hands a free-standing tween that has not started over to a sequence; null (with a
    // warning) when it cannot go there.
    std::unique_ptr<detail::TweenNode> Adopt(SlotId id, const detail::TweenNode& sequence);

    // Moves every playing free-standing tween on; tweens that ignore the time scale by the
    // unscaled delta.
    void Step(float delta, float unscaledDelta);
    // The frame's step, by the world's deltas.
    void Animate() override { Step(time_.deltaTime(), time_.unscaledDeltaTime()); }
    // Kills (or completes) every tween of target, those inside sequences too; answers how many.
    int KillTweensOf(const TweenTarget& target, bool complete);
    // Free-standing tweens that have not died yet (sequences count as one).
    int activeCount() const;

private:
    void Sweep();

    const Time& time_;
    SlotTable<detail::TweenNode> slots_;
    std::vector<std::unique_ptr<detail::TweenNode>> nodes_;  // null where one was adopted
};

// The tweens of the world handles resolve against; null when no world exists.
TweenManager* CurrentWorldTweens();

}  // namespace engine::tween
