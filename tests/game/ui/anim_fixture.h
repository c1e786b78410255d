#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/ui/simple_animation.h"

namespace game::testing {

// A world stepped at 1/60 s. Objects are made inactive so that links and fields can be set
// before the components' creation step reads them.
class AnimTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    engine::GameObject& InactiveObject(const std::string& name) {
        engine::GameObject& object = world_->CreateObject(name);
        object.SetActive(false);
        return object;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world_->Step(kFrame);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    double Now() const { return world_->time().time(); }

    std::unique_ptr<engine::World> world_ = std::make_unique<engine::World>();
};

// A driver that writes down what it is told and when.
class ProbeAnimation : public SimpleAnimation {
public:
    struct Step {
        float value;
        int loop;
        double time;
    };
    std::vector<Step> steps;
    std::vector<double> starts;
    std::vector<double> ends;

    void SetParameter(float value, int loop) override {
        steps.push_back({value, loop, world().time().time()});
    }
    void AnimationStart() override { starts.push_back(world().time().time()); }
    void AnimationEnd() override { ends.push_back(world().time().time()); }

    // The last step of each cycle, in cycle order.
    std::vector<Step> CycleEnds() const {
        std::vector<Step> last;
        for (const Step& step : steps) {
            if (!last.empty() && last.back().loop == step.loop) {
                last.back() = step;
            } else {
                last.push_back(step);
            }
        }
        return last;
    }
};

}  // namespace game::testing
