#pragma once

namespace game {

// How the adrenalin panel moves: how fast a rising bar slides and how far apart its
// multiplier marks are.
struct AdrenalinPanelSetup {
    float slidingTime = 0.7f;
    float multiplierStep = 1.0f;

    float SlidingTime() const { return slidingTime; }
    float MultiplyStep() const { return multiplierStep; }

    template <class V>
    void Reflect(V& v) {
        v("slidingTime", slidingTime);
        v("multiplierStep", multiplierStep);
    }
};

}  // namespace game
