/*
 * Owns the tweens of a world in nodes_, the list that is stepped, while slots_ maps ids to the
 * same nodes for the handles. Step advances the nodes and then sweeps. Dying only marks a node and
 * Sweep alone frees it, so a node stays valid while its own callbacks kill it.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine::tween {
namespace {

// Each manager's handles carry its own serial, so a handle from an ended world finds nothing.
std::uint32_t NextSerial() {
    static std::uint32_t serial = 0;
    return ++serial;
}

}  // namespace

TweenManager* CurrentWorldTweens() {
    World* world = World::Current();
    return world ? &world->EnsureSystem<TweenManager>() : nullptr;
}

TweenManager::TweenManager(World& world) : time_(world.time()), slots_(NextSerial()) {}

SlotId TweenManager::Add(std::unique_ptr<detail::TweenNode> node) {
    // The slot stores the bare pointer, so this must come before the move below empties node.
    const SlotId id = slots_.Insert(node.get());
    node->SetId(id);
    nodes_.push_back(std::move(node));
    return id;
}

detail::TweenNode* TweenManager::Find(SlotId id) const {
    detail::TweenNode* node = slots_.Get(id);
    // A killed node keeps its slot until the sweep; hiding it here makes its handles read as dead
    // at once.
    return node != nullptr && !node->isKilled() ? node : nullptr;
}

std::unique_ptr<detail::TweenNode> TweenManager::Adopt(SlotId id,
                                                       const detail::TweenNode& sequence) {
    detail::TweenNode* node = Find(id);
    if (node == nullptr || node == &sequence || node->isNested() || node->isStarted()) {
        Log::Warning(
            "Sequence: only a living tween that has not started and is in no sequence can be "
            "added");
        return nullptr;
    }
    // Searched from the back: the tween added is nearly always the newest one.
    for (size_t i = nodes_.size(); i-- > 0;) {
        // The move leaves a null entry rather than closing the gap, so a loop over nodes_ that is
        // running a callback keeps its place. The slot stays too, so the tween's handle still
        // finds it.
        if (nodes_[i].get() == node) return std::move(nodes_[i]);
    }
    return nullptr;
}

void TweenManager::Step(float delta, float unscaledDelta) {
    // Tweens created by callbacks during this step begin with the next one.
    const size_t count = nodes_.size();
    for (size_t i = 0; i < count; ++i) {
        detail::TweenNode* node = nodes_[i].get();
        // Tested when its turn comes, since callbacks of earlier tweens in this step may have
        // killed, paused or adopted this one.
        if (node == nullptr || node->isKilled() || node->isPaused()) continue;
        node->Advance(node->settings.ignoreTimeScale ? unscaledDelta : delta);
    }
    Sweep();
}

int TweenManager::KillTweensOf(const TweenTarget& target, bool complete) {
    int killed = 0;
    // By index: callbacks run here may create tweens.
    for (size_t i = 0; i < nodes_.size(); ++i) {
        detail::TweenNode* node = nodes_[i].get();
        if (node == nullptr || node->isKilled()) continue;
        // A match counts as one, even for a sequence, and is not searched inside. An unset target
        // equals that of every tween without one.
        if (node->settings.target == target) {
            if (complete) {
                node->Complete();
            } else {
                node->Die(true);
            }
            ++killed;
        } else {
            killed += node->KillNestedOf(target, complete);
        }
    }
    return killed;
}

int TweenManager::activeCount() const {
    return static_cast<int>(std::count_if(nodes_.begin(), nodes_.end(), [](const auto& node) {
        return node != nullptr && !node->isKilled();
    }));
}

void TweenManager::Sweep() {
    std::erase_if(nodes_, [this](const std::unique_ptr<detail::TweenNode>& node) {
        if (node == nullptr) return true;
        if (!node->isKilled()) return false;
        // Must run before the node is freed, or its slots would point at freed memory.
        node->ForgetIds(slots_);
        return true;
    });
}

}  // namespace engine::tween
