/*
 * Checks a controller that scales a group of particle systems by one amount and can tie them to
 * another object's space. The fixture binds two child systems under one effect. An amount is
 * checked after the next world step, while SetCustomSpaceRoot is checked at once, with its two
 * flags set before the call.
 */
#include <gtest/gtest.h>

#include "engine/anim/particle_system.h"
#include "engine/core/world.h"
#include "game/look/particles_controller.h"
#include "tests/support/frame.h"

namespace game::testing {
namespace {

class ParticlesControllerTest : public ::testing::Test {
protected:
    ParticlesControllerTest() {
        auto& effect = world_.CreateObject("Effect");
        controller_ = &effect.AddComponent<ParticlesController>();
        controller_->minMaxCount = {2, 10};
        controller_->minMaxSize = {0.5f, 1.5f};
        for (const char* name : {"Sparks", "Smoke"}) {
            auto& system = world_.CreateObject(name, &effect.transform());
            systems_.push_back(&system.AddComponent<engine::anim::ParticleSystem>());
            controller_->particles.emplace_back().Bind(system);
        }
    }

    engine::World world_;
    ParticlesController* controller_ = nullptr;
    std::vector<engine::anim::ParticleSystem*> systems_;
};

TEST_F(ParticlesControllerTest, TheAmountSetsEmissionAndStartSizeOfEverySystem) {
    const struct {
        float amount;
        float rate;
        float size;
    } cases[] = {{0, 2, 0.5f}, {0.5f, 6, 1}, {1, 10, 1.5f}, {1.5f, 10, 1.5f}, {-1, 2, 0.5f}};
    // Both values run linearly between their limits: 0.5 gives a rate of 2 + 0.5 * 8 = 6 and a
    // size of 0.5 + 0.5 * 1 = 1. Amounts outside 0 to 1 are clamped, so 1.5 acts as 1 and -1 as 0.
    for (const auto& c : cases) {
        controller_->SetAmount(c.amount);
        world_.Step(kFrame);
        for (const auto* system : systems_) {
            EXPECT_FLOAT_EQ(system->rateOverTimeMultiplier, c.rate) << c.amount;
            EXPECT_FLOAT_EQ(system->startSizeMultiplier, c.size) << c.amount;
        }
    }
}

TEST_F(ParticlesControllerTest, SystemsAreTouchedOnlyWhenTheAmountChanges) {
    controller_->SetAmount(0.25f);
    world_.Step(kFrame);
    ASSERT_FLOAT_EQ(systems_[0]->rateOverTimeMultiplier, 4);
    // 7 is not the rate for 0.25, so it shows whether the controller writes again. The change to
    // 0.75 then replaces it with 2 + 0.75 * 8 = 8.
    systems_[0]->rateOverTimeMultiplier = 7;
    world_.Step(kFrame);
    EXPECT_FLOAT_EQ(systems_[0]->rateOverTimeMultiplier, 7) << "the same amount again";
    controller_->SetAmount(0.75f);
    world_.Step(kFrame);
    EXPECT_FLOAT_EQ(systems_[0]->rateOverTimeMultiplier, 8);
}

TEST_F(ParticlesControllerTest, TheRootGivesItsSpaceAndMayTakeTheEffect) {
    const struct {
        bool isUseCustomSpace;
        bool isAttachToRoot;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.isUseCustomSpace << c.isAttachToRoot);
        // Each case gets a new root, so a space or parent left from the previous case cannot pass
        // for this one.
        auto& root = world_.CreateObject("Fighter");
        root.transform().SetRotation(engine::math::Euler(0, 90, 0));
        // Detached first, because the previous case may have left a parent and the local rotation
        // set next should be relative to none.
        controller_->transform().SetParent(nullptr);
        controller_->transform().SetLocalRotation(engine::math::Euler(10, 0, 0));
        for (auto* system : systems_) {
            system->simulationSpace = engine::anim::ParticleSimulationSpace::Local;
        }
        controller_->isUseCustomSpace = c.isUseCustomSpace;
        controller_->isAttachToRoot = c.isAttachToRoot;

        controller_->SetCustomSpaceRoot(root.transform());

        for (const auto* system : systems_) {
            EXPECT_EQ(system->simulationSpace == engine::anim::ParticleSimulationSpace::Custom,
                      c.isUseCustomSpace);
            EXPECT_EQ(system->customSimulationSpace() == &root.transform(), c.isUseCustomSpace);
        }
        EXPECT_EQ(controller_->transform().parent() == &root.transform(), c.isAttachToRoot);
        const engine::Vector3 angles =
            engine::math::EulerAngles(controller_->transform().localRotation());
        // When attached, the effect keeps its local 10 degrees and so turns with the root, instead
        // of holding its world rotation.
        EXPECT_NEAR(angles.x, 10, 1e-3f) << "its own turn is kept";
    }
}

}  // namespace
}  // namespace game::testing
