#pragma once

#include <functional>

#include "engine/core/slot_id.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"
#include "engine/tween/tween_target.h"

namespace engine::tween {

namespace detail {
class TweenNode;
}

// A handle to a running tween, built fluently where it is made:
//   tween::Move(t, target, 0.5f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
// It reads as dead once the tween has finished, been killed or lost its target; every call
// on a dead handle does nothing. A tween plays from the frame it is made in. Tweens inside a
// sequence are played by it: their own playing controls do nothing.
//
// Callbacks fire in this order within a frame: OnUpdate, OnStepComplete (once per loop
// finished), OnComplete, OnKill. A tween whose target is destroyed dies without callbacks.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(SlotId id) : id_(id) {}

    // --- Building (before it starts; timing is fixed once it is in a sequence) ---
    Tween& SetEase(Ease ease, const EaseShape& shape = {});
    // loops -1 plays for ever; 0 and 1 both play once.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // The end value is an amount added to the start value.
    Tween& SetRelative(bool relative = true);
    // Plays in real time, also while the game's time scale is 0.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    Tween& SetTarget(TweenTarget target);
    // Plays from the given value (current + given when relative) to the current one; the
    // value jumps to its start at once.
    Tween& From(bool relative = false);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    // --- Playing ---
    void Pause();
    void Play();
    // Back to the start value, the delay to run again, and playing.
    void Restart();
    // Jumps to the end value with the callbacks of the end, then dies.
    void Complete();
    // Dies where it stands (OnKill runs), or completes first.
    void Kill(bool complete = false);

    bool isActive() const;
    bool isPlaying() const;
    // One loop, without the delay.
    float Duration() const;
    SlotId id() const { return id_; }

protected:
    detail::TweenNode* Node() const;
    // The node when it is alive and not inside a sequence.
    detail::TweenNode* FreeNode() const;

private:
    SlotId id_;
};

// Kills every tween of the target, those inside sequences too; answers how many died.
int KillTweensOf(GameObject& target, bool complete = false);
int KillTweensOf(Transform& target, bool complete = false);
int KillTweensOf(Component& target, bool complete = false);

}  // namespace engine::tween
