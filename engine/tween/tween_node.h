#pragma once

#include <functional>
#include <memory>

#include "engine/core/slot_id.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"
#include "engine/tween/tween_target.h"

namespace engine::tween::detail {

using Callback = std::function<void()>;

// How a tween is meant to play; set through its handle while it is being built.
struct TweenSettings {
    float delay = 0.0f;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    EaseShape shape;
    bool ignoreTimeScale = false;
    bool relative = false;
    TweenTarget target;
    Callback onUpdate;
    Callback onStepComplete;
    Callback onComplete;
    Callback onKill;
};

// One tween or sequence on its timeline: delay, then loops of `duration` seconds each. The
// playhead is moved to a position and the value follows; callbacks fire as the playhead passes
// loop ends and the end. Values read their start when the delay is over, not when created.
class TweenNode {
public:
    explicit TweenNode(double duration) : duration_(duration > 0.0 ? duration : 0.0) {}
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    TweenSettings settings;

    SlotId id() const { return id_; }
    void SetId(SlotId id) { id_ = id; }
    double duration() const { return duration_; }
    bool isInfinite() const { return settings.loops < 0 && duration_ > 0.0; }
    // Delay plus every loop; infinite for endless loops.
    double FullLength() const;
    bool isKilled() const { return killed_; }
    bool isStarted() const { return started_; }
    bool isPaused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    bool isNested() const { return nested_; }
    // Inside a sequence the sequence plays it; endless loops would make the sequence endless.
    void MarkNested();

    // A free-standing tween moves on by delta and dies at its end.
    void Advance(double delta);
    // Moves the playhead. Going backwards (a sequence playing in reverse) fires no step or
    // completion callbacks.
    void GoTo(double position, bool forward);
    // Jumps to the end, with the callbacks of the end, and dies. An endless tween ends with
    // the loop it is in.
    void Complete();
    // Back to the start value, the delay to run again; no callbacks.
    virtual void Rewind();
    // Dead at once: its handle reads as dead. notify runs OnKill.
    virtual void Die(bool notify);
    // The value given becomes the start and the current value the end; applied at once.
    virtual void MakeFrom(bool /*relative*/) {}
    // Releases the ids of this tween and of everything it owns.
    virtual void ForgetIds(SlotTable<TweenNode>& table) { table.Remove(id_); }
    // Kills the tweens of target inside this one (a sequence's); answers how many.
    virtual int KillNestedOf(const TweenTarget& /*target*/, bool /*complete*/) { return 0; }

protected:
    // Reads the start value: the first time the delay is over.
    virtual void Startup() {}
    // eased is the eased time of loop `loop` (already reversed on yoyo's backward loops).
    virtual void Apply(double eased, int loop) = 0;
    void SetDuration(double duration) { duration_ = duration; }
    void ResetPlayhead() {
        position_ = 0.0;
        completedLoops_ = 0;
    }

private:
    void ApplyAt(double t, int loop);
    static void Fire(const Callback& callback);

    SlotId id_;
    double duration_;
    double position_ = 0.0;
    int completedLoops_ = 0;
    bool started_ = false;
    bool paused_ = false;
    bool killed_ = false;
    bool nested_ = false;
    bool completing_ = false;  // its end callbacks may ask for the end again
};

}  // namespace engine::tween::detail
