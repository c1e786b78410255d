#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/tween/value_tweens.h"

namespace engine::tween::testing {

// A world stepped in frames of a quarter second (exact in binary, so times add up exactly),
// and float values to tween.
class TweenTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.25f;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }

    // A linear tween of `value` from where it is to end.
    Tween Linear(float& value, float end, float duration) {
        return To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    // Appends name to the journal when called.
    Tween::Callback Note(std::string name) {
        return [this, name = std::move(name)] { journal.push_back(name); };
    }

    World world;
    std::vector<std::string> journal;
};

}  // namespace engine::tween::testing
