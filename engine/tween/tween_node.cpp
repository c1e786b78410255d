#include "engine/tween/tween_node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::tween::detail {
namespace {

// A step that passes more loop ends than this (a tiny duration, a long hitch) replays only
// the last of them; the values and callbacks of the rest would be invisible anyway.
constexpr int kMaxLoopsReplayed = 8;

int FiniteLoops(const TweenSettings& settings) {
    return std::max(settings.loops, 1);
}

}  // namespace

double TweenNode::FullLength() const {
    if (isInfinite()) return std::numeric_limits<double>::infinity();
    return settings.delay + duration_ * FiniteLoops(settings);
}

void TweenNode::MarkNested() {
    nested_ = true;
    if (settings.loops < 0) settings.loops = 1;
}

void TweenNode::Advance(double delta) {
    GoTo(position_ + delta, true);
    if (!killed_ && position_ >= FullLength()) Die(true);
}

void TweenNode::GoTo(double position, bool forward) {
    if (killed_) return;
    if (!settings.target.isAlive()) {
        Die(false);  // its target is gone: nothing of it may run any more
        return;
    }
    const double full = FullLength();
    position_ = std::clamp(position, 0.0, full);
    if (position_ < settings.delay) {
        if (started_) ApplyAt(0.0, 0);
        completedLoops_ = 0;
        return;
    }
    if (!started_) {
        started_ = true;
        Startup();
    }
    const bool infinite = isInfinite();
    const int loops = FiniteLoops(settings);
    const bool wasFinished = !infinite && completedLoops_ >= loops;
    const bool finished = !infinite && position_ >= full;
    int completed = loops;
    int loop = loops - 1;
    double t = 1.0;
    if (!finished) {
        const double local = position_ - settings.delay;
        completed = static_cast<int>(std::floor(local / duration_));
        loop = completed;
        t = (local - completed * duration_) / duration_;
    }
    const int crossed = forward ? std::max(completed - completedLoops_, 0) : 0;
    if (forward) {
        // Loops passed over in one step still reach their ends, so that a sequence walks
        // its whole path and leaves nothing half done.
        for (int i = std::max(completedLoops_, loop - kMaxLoopsReplayed); i < loop; ++i) {
            ApplyAt(1.0, i);
            if (killed_) return;
        }
    }
    ApplyAt(t, loop);
    completedLoops_ = completed;
    if (killed_) return;
    Fire(settings.onUpdate);
    for (int i = 0; i < crossed && !killed_; ++i) Fire(settings.onStepComplete);
    if (finished && !wasFinished && forward && !killed_) Fire(settings.onComplete);
}

void TweenNode::Complete() {
    if (killed_ || completing_) return;
    completing_ = true;
    if (isInfinite()) settings.loops = completedLoops_ + 1;
    GoTo(FullLength(), true);
    Die(true);
}

void TweenNode::Rewind() {
    if (killed_) return;
    if (!settings.target.isAlive()) {
        Die(false);
        return;
    }
    if (started_) ApplyAt(0.0, 0);
    ResetPlayhead();
}

void TweenNode::Die(bool notify) {
    if (killed_) return;
    killed_ = true;
    if (notify) Fire(settings.onKill);
}

void TweenNode::ApplyAt(double t, int loop) {
    const bool backwards = settings.loopType == LoopType::Yoyo && loop % 2 == 1;
    const double time = backwards ? 1.0 - t : t;
    // Linear time stays exact, so that what a sequence holds starts and ends on its frame.
    Apply(settings.ease == Ease::Linear
              ? time
              : Evaluate(settings.ease, static_cast<float>(time), settings.shape),
          loop);
}

void TweenNode::Fire(const Callback& callback) {
    if (!callback) return;
    // A copy, since the callback may replace or drop its own tween's callbacks.
    const Callback call = callback;
    call();
}

}  // namespace engine::tween::detail
