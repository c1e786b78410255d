/*
 * Turns each call on a handle into a change of the node behind it, looked up afresh by id in the
 * current world's manager, so a handle never holds a pointer that could go stale. Loops, delay and
 * the playing controls go through FreeNode, which leaves nested tweens to their sequence; the
 * other setters go through Node and reach those too. Setters return the handle even when no node
 * was found, so a chain can run on over a dead one.
 */
#include "engine/tween/tween.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_node.h"

namespace engine::tween {

detail::TweenNode* Tween::Node() const {
    const TweenManager* manager = CurrentWorldTweens();
    return manager ? manager->Find(id_) : nullptr;
}

detail::TweenNode* Tween::FreeNode() const {
    detail::TweenNode* node = Node();
    return node != nullptr && !node->isNested() ? node : nullptr;
}

Tween& Tween::SetEase(Ease ease, const EaseShape& shape) {
    if (detail::TweenNode* node = Node()) {
        node->settings.ease = ease;
        node->settings.shape = shape;
    }
    return *this;
}

// Refused for a nested tween, or the endless loops that MarkNested cuts to one could come back.
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (detail::TweenNode* node = FreeNode()) {
        node->settings.loops = loops;
        node->settings.loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (detail::TweenNode* node = FreeNode())
        node->settings.delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

// A value tween reads this once, when its delay is first over, and not at all after From, which
// has fixed both ends by then.
Tween& Tween::SetRelative(bool relative) {
    if (detail::TweenNode* node = Node()) node->settings.relative = relative;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (detail::TweenNode* node = Node()) node->settings.ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::SetTarget(TweenTarget target) {
    if (detail::TweenNode* node = Node()) node->settings.target = std::move(target);
    return *this;
}

Tween& Tween::From(bool relative) {
    detail::TweenNode* node = Node();
    // The target must be alive because a value tween calls its getter and setter right here. With
    // the value at 2 and an end of 5, From() sets 5 and From(true) sets 7; both then play to 2.
    if (node != nullptr && !node->isStarted() && node->settings.target.isAlive()) {
        node->MakeFrom(relative);
    }
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    if (detail::TweenNode* node = Node()) node->settings.onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(Callback callback) {
    if (detail::TweenNode* node = Node()) node->settings.onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    if (detail::TweenNode* node = Node()) node->settings.onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(Callback callback) {
    if (detail::TweenNode* node = Node()) node->settings.onKill = std::move(callback);
    return *this;
}

void Tween::Pause() {
    if (detail::TweenNode* node = FreeNode()) node->SetPaused(true);
}

void Tween::Play() {
    if (detail::TweenNode* node = FreeNode()) node->SetPaused(false);
}

void Tween::Restart() {
    if (detail::TweenNode* node = FreeNode()) {
        // The node stays marked as started, so a value tween goes back to the start it first read
        // instead of reading a new one.
        node->Rewind();
        node->SetPaused(false);
    }
}

void Tween::Complete() {
    // An endless tween with 3 loops done gets a loop count of 4 and so jumps to the end of its
    // fourth.
    if (detail::TweenNode* node = FreeNode()) node->Complete();
}

void Tween::Kill(bool complete) {
    detail::TweenNode* node = FreeNode();
    if (node == nullptr) return;
    if (complete) {
        node->Complete();
    } else {
        node->Die(true);
    }
}

bool Tween::isActive() const {
    return Node() != nullptr;
}

bool Tween::isPlaying() const {
    const detail::TweenNode* node = Node();
    return node != nullptr && !node->isPaused();
}

float Tween::Duration() const {
    const detail::TweenNode* node = Node();
    return node ? static_cast<float>(node->duration()) : 0.0f;
}

// Looks in the target's own world, not the current one that handles use. Tweens aimed at a
// component of the object do not match and live on.
int KillTweensOf(GameObject& target, bool complete) {
    return target.world().EnsureSystem<TweenManager>().KillTweensOf(TweenTarget(target), complete);
}

int KillTweensOf(Transform& target, bool complete) {
    return KillTweensOf(target.gameObject(), complete);
}

int KillTweensOf(Component& target, bool complete) {
    return target.world().EnsureSystem<TweenManager>().KillTweensOf(TweenTarget(target), complete);
}

}  // namespace engine::tween
