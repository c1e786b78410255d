#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace engine::testing {
namespace {

// Records its calls; the first LateFrame of a spawning system adds another system.
class Recorder : public WorldSystem {
public:
    Recorder(World& world, std::vector<std::string>& log, std::string name, bool spawns)
        : world_(world), log_(log), name_(std::move(name)), spawns_(spawns) {}

    void FixedStep(float step) override {
        log_.push_back(name_ + " fixed " + std::to_string(step));
    }
    void LateFrame() override {
        log_.push_back(name_ + " late");
        if (std::exchange(spawns_, false)) {
            world_.AddSystem(std::make_shared<Recorder>(world_, log_, name_ + "+", false));
        }
    }

private:
    World& world_;
    std::vector<std::string>& log_;
    std::string name_;
    bool spawns_;
};

TEST(WorldSystemTest, FixedStepsThenLateFramesInOrderOfAddingAndAddingWhileRunningIsSafe) {
    World world({.fixedDeltaTime = 0.5f});
    std::vector<std::string> log;
    world.AddSystem(std::make_shared<Recorder>(world, log, "a", true));
    world.AddSystem(std::make_shared<Recorder>(world, log, "b", false));

    world.Step(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"a fixed 0.500000", "b fixed 0.500000", "a late",
                                             "b late", "a+ late"}));
    log.clear();
    world.Step(0.25f);  // half a fixed step: none runs
    EXPECT_EQ(log, (std::vector<std::string>{"a late", "b late", "a+ late"}));
}

// What a system sees in its late frame: the share of a fixed step the frame's time is past the
// last one, also after the world dropped steps it could not catch up on.
TEST(WorldSystemTest, TheFixedStepFractionIsTheTimeSinceTheLastFixedStep) {
    World world({.fixedDeltaTime = 0.5f, .maxFixedStepsPerFrame = 2});
    struct Frame {
        float delta;
        float fraction;
    };
    const Frame frames[] = {{0.25f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.0f}, {0.1f, 0.2f}, {3.0f, 0.0f}};
    for (const Frame& frame : frames) {
        world.Step(frame.delta);
        EXPECT_NEAR(world.fixedStepFraction(), frame.fraction, 1e-5) << frame.delta;
    }
}

}  // namespace
}  // namespace engine::testing
