/*
 * Exercises the camera rig's wind and follow movement, and the atmosphere's writes to the global
 * render values. The camera tests share a rig with one wind effect below it and a bare object to
 * follow, and drive it by bus events, direct MoveToTarget calls and world steps. The atmosphere
 * test builds its own world and also covers what remains once the object is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/anim/particle_system.h"
#include "engine/core/world.h"
#include "engine/render/render_environment.h"
#include "game/core/game_event_manager.h"
#include "game/look/atmosphere.h"
#include "game/look/camera_controller.h"

namespace game::testing {
namespace {

using engine::Vector3;

class CameraControllerTest : public ::testing::Test {
protected:
    CameraControllerTest() {
        auto& rig = world_.CreateObject("Camera Rig");
        camera_ = &rig.AddComponent<CameraController>();
        auto& wind = world_.CreateObject("Wind", &rig.transform());
        wind_ = &wind.AddComponent<engine::anim::ParticleSystem>();
        // The effect must not start by itself, or emission would not show that the controller
        // turned it on.
        wind_->playOnAwake = false;
        camera_->windParticles.emplace_back().Bind(wind);
        target_ = &world_.CreateObject("Runner");
        world_.Step(1.0f / 60.0f);
    }

    engine::World world_;
    CameraController* camera_ = nullptr;
    engine::anim::ParticleSystem* wind_ = nullptr;
    engine::GameObject* target_ = nullptr;
};

TEST_F(CameraControllerTest, WindBlowsOnlyAboveNineTenthsAndChangesOnlyOnACrossing) {
    camera_->SetTarget(target_->transform());
    GameEventManager& bus = GameEventManager::Instance();
    struct Case {
        float adrenalin;
        bool windy;
    };
    // The line itself, 0.9, is calm. The list turns the wind on, holds it, turns it off, holds
    // that, and crosses upwards once more at 0.91.
    const Case cases[] = {{0.95f, true}, {0.97f, true}, {1.0f, true},
                          {0.9f, false}, {0.5f, false}, {0.91f, true}};
    float cycleTime = 0;
    for (const Case& c : cases) {
        bus.OnPlayerAdrenalinUpdated(c.adrenalin);
        world_.Step(0.1f);
        EXPECT_EQ(camera_->isWindEnabled(), c.windy) << c.adrenalin;
        EXPECT_EQ(wind_->isEmitting(), c.windy) << c.adrenalin;
        // A second call above the line does not restart the cycle.
        if (c.adrenalin == 0.97f) {
            // cycleTime still holds the reading taken at 0.95; a restart would have put the time
            // back instead of letting it grow.
            EXPECT_GT(wind_->time(), cycleTime);
        }
        cycleTime = wind_->time();
    }
}

TEST_F(CameraControllerTest, ATargetFarAheadIsCaughtUpToTheBoxAtOnceThenSmoothed) {
    // The box is relative to the target: with the target at z 100 and x 10, the lower edges are
    // 100 - 4 = 96 and 10 - 1 = 9.
    camera_->zMinMaxOffset = {-4, 2};
    camera_->xMinMaxOffset = {-1, 1};
    camera_->SetTarget(target_->transform());
    world_.Step(1.0f / 60.0f);
    target_->transform().SetPosition({10, 0, 100});
    camera_->MoveToTarget(0.3f);
    const Vector3 rig = camera_->transform().position();
    // Clamped into the box first (z at least 96, x at least 9), then a step closer.
    EXPECT_GE(rig.z, 96.0f);
    EXPECT_LT(rig.z, 100.0f);
    EXPECT_GE(rig.x, 9.0f);
    EXPECT_LT(rig.x, 10.0f);
    // No direct MoveToTarget from here: each frame raises the bus event and steps the world, for
    // 240 / 60 = 4 seconds of game time.
    for (int i = 0; i < 240; ++i) {
        GameEventManager::Instance().OnAfterUpdated();
        world_.Step(1.0f / 60.0f);
    }
    EXPECT_NEAR(camera_->transform().position().z, 100.0f, 1e-2f);
}

TEST_F(CameraControllerTest, APointTargetLendsItsRotation) {
    camera_->SetTarget(target_->transform());
    auto& point = world_.CreateObject("Boss Camera Target");
    point.transform().SetEulerAngles({0, 90, 0});
    camera_->SetPointTarget(point.transform());
    // The turn gets many small moves, and half a degree of slack, to arrive at the point's 90.
    for (int i = 0; i < 300; ++i) {
        camera_->MoveToTarget(0.01f);
        world_.Step(1.0f / 60.0f);
    }
    EXPECT_TRUE(camera_->useTargetRotation());
    EXPECT_NEAR(camera_->transform().eulerAngles().y, 90.0f, 0.5f);
}

TEST(AtmosphereTest, WritesWhatChangedAndZeroesOnlyWhenItDiffers) {
    engine::World world;
    auto& environment = engine::render::RenderEnvironment::Of(world);
    environment.SetGlobalFloat("_PPBrightness", 0.7f);  // left by an earlier level
    auto& atmosphere = world.CreateObject("Atmosphere").AddComponent<Atmosphere>();
    atmosphere.indirectLightColor = {1, 0.5f, 0.25f, 1};
    atmosphere.indirectLightIntensity = 2;
    atmosphere.exposure = 1.2f;
    atmosphere.contrast = 0.1f;
    world.Step(1.0f / 60.0f);
    const auto& globals = environment.globals();
    // The colour is stored multiplied by the intensity: 0.5 * 2 = 1 for green and 0.25 * 2 = 0.5
    // for blue.
    const engine::Color light = *globals.FindColor("_IndirectLight");
    EXPECT_FLOAT_EQ(light.g, 1.0f);
    EXPECT_FLOAT_EQ(light.b, 0.5f);
    EXPECT_FLOAT_EQ(*globals.FindFloat("_PPExposure"), 1.2f);
    EXPECT_FLOAT_EQ(*globals.FindFloat("_PPContrast"), 0.1f);
    EXPECT_FLOAT_EQ(*globals.FindFloat("_PPBrightness"), 0.7f);  // zero is not written first

    // Destroying the object puts neutral values back, so a later level does not inherit the look.
    // Neutral exposure is 1, not 0; brightness goes from the leftover 0.7 to 0.
    world.Destroy(atmosphere.gameObject());
    world.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(globals.FindColor("_IndirectLight")->r, 0.0f);
    EXPECT_FLOAT_EQ(*globals.FindFloat("_PPExposure"), 1.0f);
    EXPECT_FLOAT_EQ(*globals.FindFloat("_PPBrightness"), 0.0f);
    EXPECT_FLOAT_EQ(*globals.FindFloat("_PPContrast"), 0.0f);
}

}  // namespace
}  // namespace game::testing
