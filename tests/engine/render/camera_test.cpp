/*
 * Checks which camera a world treats as its main one, where world points land in pixels, and how
 * much fog hides at a distance. The camera tests use the fixture's world and its ready-tagged
 * camera on a 720 by 1280 screen. Screen x runs from the left, y from the bottom, and z is the
 * distance along the view direction, not a depth-buffer value.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/render/render_settings.h"
#include "render_fixture.h"

namespace engine::render {
namespace {

using CameraTest = testing::RenderFixture;

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    auto& untagged = world.CreateObject("Untagged").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(world), &camera);
    // Disabling the only tagged camera gives null: an enabled camera without the tag does not
    // stand in for it.
    camera.SetEnabled(false);
    EXPECT_EQ(Camera::main(world), nullptr);
    untagged.gameObject().SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main(world), &untagged);
}

TEST_F(CameraTest, WorldPointsLandOnTheScreenWhereTheyAreSeen) {
    camera.transform().SetPosition({0, 2, -5});
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // Half of a vertical field of view of 60 degrees. At distance 10 the view reaches 10 * tan
    // 30°, about 5.77, above its centre, and 720 / 1280 of that, about 3.25, to each side.
    const float tan30 = std::tan(glm::radians(30.0f));
    const float halfWidthAt10 = 10.0f * tan30 * (720.0f / 1280.0f);
    // The camera stands at z = -5, so points at z = 5 are 10 away. The last one is halfway to the
    // right edge and halfway to the bottom: 360 + 180 = 540 and 640 - 320 = 320.
    for (const Case& c : {
             Case{{0, 2, 5}, {360, 640, 10}},                // straight ahead: centre
             Case{{0, 2 + 10 * tan30, 5}, {360, 1280, 10}},  // top edge of the view
             Case{{-halfWidthAt10, 2, 5}, {0, 640, 10}},     // left edge
             Case{{halfWidthAt10 / 2, 2 - 5 * tan30, 5}, {540, 320, 10}},
         }) {
        const Vector3 screen = camera.WorldToScreenPoint(c.world, 720, 1280);
        EXPECT_NEAR(screen.x, c.screen.x, 0.01f);
        EXPECT_NEAR(screen.y, c.screen.y, 0.01f);
        EXPECT_NEAR(screen.z, c.screen.z, 1e-4f);
    }
}

TEST_F(CameraTest, ViewportAndTurningMoveWhereThingsLand) {
    // The viewport covers x from 360 to 720, so a point straight ahead lands at its middle, 540.
    camera.rect = Viewport{0.5f, 0.0f, 0.5f, 1.0f};  // the right half of the screen
    camera.transform().SetEulerAngles({0, 90, 0});   // looking along +x
    const Vector3 screen = camera.WorldToScreenPoint({10, 0, 0}, 720, 1280);
    EXPECT_NEAR(screen.x, 540.0f, 0.01f);
    EXPECT_NEAR(screen.y, 640.0f, 0.01f);
    EXPECT_NEAR(screen.z, 10.0f, 1e-4f);
}

TEST_F(CameraTest, ScaleOfTheCameraObjectDoesNotSquashTheView) {
    // If the object's scale entered the view matrix, the distance of 10 would shrink to 10 / 3.
    camera.transform().SetLocalScale({3, 3, 3});
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 0, 10}, 720, 1280).z, 10.0f, 1e-4f);
}

TEST(RenderSettingsTest, FogVisibilityByModeAndDistance) {
    RenderSettings settings;
    settings.fogStartDistance = 10;
    settings.fogEndDistance = 30;
    settings.fogDensity = 0.1f;
    struct Case {
        bool fog;
        FogMode mode;
        float distance;
        float visibility;
    };
    // Visibility 1 means no fog. Linear fog at 20 gives (30 - 20) / (30 - 10) = 0.5 and is clamped
    // to 1 before the start and 0 past the end. The exponential modes ignore both distances and
    // use the density: e^-(0.1 * 10), and e^-(0.1 * 20)² = e^-4.
    for (const Case& c : {Case{false, FogMode::Linear, 100, 1}, Case{true, FogMode::Linear, 5, 1},
                          Case{true, FogMode::Linear, 20, 0.5f}, Case{true, FogMode::Linear, 40, 0},
                          Case{true, FogMode::Exponential, 10, std::exp(-1.0f)},
                          Case{true, FogMode::ExponentialSquared, 20, std::exp(-4.0f)}}) {
        settings.fog = c.fog;
        settings.fogMode = c.mode;
        EXPECT_NEAR(settings.FogVisibility(c.distance), c.visibility, 1e-5f)
            << static_cast<int>(c.mode) << " at " << c.distance;
    }
}

}  // namespace
}  // namespace engine::render
