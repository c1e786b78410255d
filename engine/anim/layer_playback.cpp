/*
 * Moves a layer's states forward in time and switches between them. Advance plays the current
 * state, and during a blend the next one too, gathering the events whose marks lie in the time
 * just covered. Outside a blend it then looks for an open transition, clears the triggers that
 * transition tested and takes it, so the new state starts playing on the following call. Times
 * count passes, and the range from previous to time that Play leaves behind is what exit times are
 * tested against.
 */
#include "engine/anim/layer_playback.h"

#include <algorithm>
#include <cmath>

namespace engine::anim {
namespace {

// A frame jumping further than this many passes counts only the last ones.
constexpr double kMostPassesPerStep = 64;

// A step excludes its start and includes its end, so a mark falling exactly between two steps
// counts once, in the earlier one. includeFrom lets a mark at the entry time count, such as an
// event at 0 in a state entered at 0.
bool InStep(double mark, double from, double to, bool includeFrom) {
    return (mark > from && mark <= to) || (includeFrom && mark == from);
}

// Calls visit(pass) for each pass the step from..to touches: every one for a loop, only the
// first for a clip that plays once.
template <class Visit>
void ForEachPass(double from, double to, bool everyPass, Visit visit) {
    if (!everyPass) {
        visit(0.0);
        return;
    }
    const double last = std::floor(to);
    // A step from 1.8 to 3.1 visits passes 1, 2 and 3, so an event at 0.9 is tested at 1.9, 2.9
    // and 3.9, and the first two count.
    for (double pass = std::max(std::floor(from), last - kMostPassesPerStep); pass <= last;
         pass += 1) {
        visit(pass);
    }
}

bool Loops(const AnimatorState& state) {
    return state.clip != nullptr && state.clip->loop();
}

bool ExitReached(const AnimatorTransition& transition, const AnimatorState& state,
                 const StatePlayback& playback) {
    if (!transition.hasExitTime) {
        return true;
    }
    // Below 1 on a loop, the exit comes round once per pass; otherwise it stays open once reached.
    if (Loops(state) && transition.exitTime < 1.0f) {
        bool reached = false;
        ForEachPass(playback.previous, playback.time, true, [&](double pass) {
            reached = reached || InStep(pass + transition.exitTime, playback.previous,
                                        playback.time, playback.fresh);
        });
        return reached;
    }
    return playback.time >= transition.exitTime;
}

}  // namespace

void LayerPlayback::Enter(int state, float normalizedTime) {
    current_ = {.state = state, .time = normalizedTime, .previous = normalizedTime, .fresh = true};
    blending_ = false;
}

float LayerPlayback::blend() const {
    if (!blending_ || blendDuration_ <= 0.0f) {
        return blending_ ? 1.0f : 0.0f;
    }
    return std::min(1.0f, blendElapsed_ / blendDuration_);
}

void LayerPlayback::Play(StatePlayback& playback, const AnimatorLayer& layer,
                         const ParameterValues& parameters, float speed, float deltaSeconds,
                         std::vector<const AnimationEvent*>& fired) const {
    const AnimatorState& state = layer.states[playback.state];
    float rate = speed * state.speed;
    if (state.speedParameter >= 0) {
        rate *= parameters.Float(state.speedParameter);
    }
    // Clips only play forwards: a negative or unreadable speed holds the state where it is.
    if (!(rate > 0.0f) || !std::isfinite(rate)) {
        rate = 0.0f;
    }
    // Without a clip the length counts as one second, so time is then seconds times rate. With a 4
    // second clip, half a second at rate 2 adds 0.25.
    const double length = state.clip != nullptr ? state.clip->length() : 1.0;
    playback.previous = playback.time;
    playback.time += static_cast<double>(deltaSeconds) * rate / length;
    if (state.clip != nullptr) {
        ForEachPass(playback.previous, playback.time, state.clip->loop(), [&](double pass) {
            for (const AnimationEvent& event : state.clip->events()) {
                if (InStep(pass + event.time, playback.previous, playback.time, playback.fresh)) {
                    fired.push_back(&event);
                }
            }
        });
    }
}

void LayerPlayback::Advance(const AnimatorLayer& layer, ParameterValues& parameters, float speed,
                            float deltaSeconds, std::vector<const AnimationEvent*>& fired) {
    const float step = std::max(0.0f, deltaSeconds);
    Play(current_, layer, parameters, speed, step, fired);
    if (blending_) {
        Play(next_, layer, parameters, speed, step, fired);
        next_.fresh = false;
        blendElapsed_ += step * std::max(0.0f, speed);
        if (blendElapsed_ >= blendDuration_) {
            current_ = next_;
            blending_ = false;
        }
        current_.fresh = false;
        return;
    }
    // The exit test reads fresh, so the flag is cleared after this search and before Take marks a
    // new state as fresh.
    const AnimatorTransition* open = FirstOpen(layer, parameters);
    current_.fresh = false;
    if (open != nullptr) {
        parameters.ConsumeTriggers(*open);
        Take(*open);
    }
}

const AnimatorTransition* LayerPlayback::FirstOpen(const AnimatorLayer& layer,
                                                   const ParameterValues& parameters) const {
    const AnimatorState& state = layer.states[current_.state];
    for (const AnimatorTransition& transition : layer.anyStateTransitions) {
        // Any-state transitions come before the state's own. One leading to the current state is
        // skipped, as it would otherwise restart that state while its conditions hold.
        if (transition.destination != current_.state && parameters.HoldsAll(transition) &&
            ExitReached(transition, state, current_)) {
            return &transition;
        }
    }
    for (const AnimatorTransition& transition : state.transitions) {
        if (parameters.HoldsAll(transition) && ExitReached(transition, state, current_)) {
            return &transition;
        }
    }
    return nullptr;
}

void LayerPlayback::Take(const AnimatorTransition& transition) {
    StatePlayback entered{.state = transition.destination,
                          .time = transition.offset,
                          .previous = transition.offset,
                          .fresh = true};
    // A zero duration switches at once, so a blend that starts here has a duration above zero to
    // divide by.
    if (transition.duration <= 0.0f) {
        current_ = entered;
        return;
    }
    next_ = entered;
    blending_ = true;
    blendElapsed_ = 0;
    blendDuration_ = transition.duration;
}

}  // namespace engine::anim
