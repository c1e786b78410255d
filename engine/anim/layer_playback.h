#pragma once

#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/parameter_values.h"

namespace engine::anim {

// How far one state has played: normalised time counting passes (2.25 is a quarter into the
// third pass of a loop), and where the last advance started.
struct StatePlayback {
    int state = 0;
    double time = 0;
    double previous = 0;
    // Until the first advance after entering, a mark at the start time still counts as reached.
    bool fresh = true;
};

// One layer of a running animator: its current state, and the state it blends to while a
// transition is under way.
class LayerPlayback {
public:
    // Jumps to the state at once, ending any blend.
    void Enter(int state, float normalizedTime);

    // Plays deltaSeconds on, collecting the events passed on the way (each once per pass,
    // however far the step jumps), then takes the first transition whose conditions and exit
    // time hold. While a blend runs, both states play and no new transition starts.
    void Advance(const AnimatorLayer& layer, ParameterValues& parameters, float speed,
                 float deltaSeconds, std::vector<const AnimationEvent*>& fired);

    const StatePlayback& current() const { return current_; }
    bool inTransition() const { return blending_; }
    const StatePlayback& next() const { return next_; }
    // How far the blend to next() has come, 0 to 1.
    float blend() const;

private:
    void Play(StatePlayback& playback, const AnimatorLayer& layer,
              const ParameterValues& parameters, float speed, float deltaSeconds,
              std::vector<const AnimationEvent*>& fired) const;
    const AnimatorTransition* FirstOpen(const AnimatorLayer& layer,
                                        const ParameterValues& parameters) const;
    void Take(const AnimatorTransition& transition);

    StatePlayback current_;
    StatePlayback next_;
    bool blending_ = false;
    float blendElapsed_ = 0;
    float blendDuration_ = 0;
};

}  // namespace engine::anim
