#pragma once

namespace game {

// A value that grows in stages: the first `step` steps add `up` each, the next `step` add
// up + upStep each, and so on (with step 0 the increment grows once, at the first step).
// Prices, upgrades and the boss's growth all follow it.
template <class T>
struct SteppedProgression {
    T start;
    T up;
    int step;
    T upStep;

    // The value after `steps` steps; no steps below 1.
    T ValueAfter(int steps) const { return Walk(steps).value; }
    // What the last of `steps` steps added; 0 without steps.
    T LastIncrementAt(int steps) const { return steps < 1 ? T{} : Walk(steps).lastUp; }

private:
    struct State {
        T value;
        T lastUp;
    };
    State Walk(int steps) const {
        State state{start, T{}};
        T increment = up;
        int counter = step;
        for (int i = 0; i < steps; ++i) {
            if (counter == 0) {
                increment += upStep;
                counter = step;
            }
            --counter;
            state.value += increment;
            state.lastUp = increment;
        }
        return state;
    }
};

}  // namespace game
