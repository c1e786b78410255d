/*
 * Checks what RenderScene::Gather takes from a world and in what order it hands it over. Tests
 * about selection place named boxes and compare the names from Seen, while tests about matrices,
 * cameras, lights and globals gather a frame and inspect its fields. The scene is built afresh
 * from the world on each gather, so a change to a component or object shows up in the next one.
 */
#include "engine/render/render_scene.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/light.h"
#include "engine/render/render_environment.h"
#include "render_fixture.h"

namespace engine::render {
namespace {

using ::testing::ElementsAre;
using RenderSceneTest = testing::RenderFixture;

TEST_F(RenderSceneTest, CullingMaskPicksRenderersByTheirObjectsLayer) {
    AddBox("Road", {0, 0, 5}, 0);
    AddBox("Pickup", {0, 0, 6}, 3);
    AddBox("Ui3d", {0, 0, 7}, 8);
    struct Case {
        std::uint32_t mask;
        std::vector<std::string> seen;
    };
    // Bit n of the mask admits layer n: 1u << 3 is 8 and picks only the object on layer 3, while
    // bits 0 and 8 together make 257 and pick Road and Ui3d. A mask of 0 still leaves the camera
    // its view, but with nothing in it.
    for (const Case& c : {Case{~0u, {"Road", "Pickup", "Ui3d"}}, Case{1u << 3, {"Pickup"}},
                          Case{(1u << 0) | (1u << 8), {"Road", "Ui3d"}}, Case{0u, {}}}) {
        camera.cullingMask = c.mask;
        EXPECT_EQ(Seen(), c.seen) << "mask " << c.mask;
    }
}

TEST_F(RenderSceneTest, OnlyEnabledRenderersOfActiveObjectsAreGathered) {
    auto& disabled = AddBox("Disabled", {0, 0, 5});
    auto& inactive = AddBox("Inactive", {0, 0, 5});
    auto& child = AddBox("Child", {0, 0, 5});
    GameObject& parent = world.CreateObject("Parent");
    // Child stays enabled and active itself, so only its parent's state can hide it.
    child.transform().SetParent(&parent.transform());
    auto& doomed = AddBox("Doomed", {0, 0, 5});
    AddBox("Shown", {0, 0, 5});

    disabled.SetEnabled(false);
    inactive.gameObject().SetActive(false);
    parent.SetActive(false);
    world.Destroy(doomed.gameObject());
    // Stepping the world before looking means the test does not demand that Destroy takes effect
    // at once.
    world.Step(1.0f / 60.0f);
    EXPECT_THAT(Seen(), ElementsAre("Shown"));

    disabled.SetEnabled(true);
    parent.SetActive(true);
    // Inactive was not switched back on and Doomed is gone. The rest share one position and come
    // out in the order they were added.
    EXPECT_THAT(Seen(), ElementsAre("Disabled", "Child", "Shown"));
}

TEST_F(RenderSceneTest, ARendererWithoutMeshOrMaterialDrawsNothing) {
    // The material list is emptied afterwards because AddBox replaces a null material with lit.
    AddBox("NoMaterial", {0, 0, 5}).SetSharedMaterials({});
    world.CreateObject("NoMesh").AddComponent<MeshRenderer>().SetSharedMaterial(lit);
    AddBox("Shown", {0, 0, 5});
    EXPECT_THAT(Seen(), ElementsAre("Shown"));
}

TEST_F(RenderSceneTest, ThingsOutsideTheViewAreLeftOut) {
    AddBox("Ahead", {0, 0, 10});
    AddBox("Behind", {0, 0, -10});
    AddBox("FarAside", {100, 0, 10});
    // Straight ahead, so only the far plane can reject it; this relies on the camera's default far
    // distance being well below 2000.
    AddBox("BeyondFar", {0, 0, 2000});
    // Half of 60 degrees is 30, so at z 10 the view reaches up to 10 * tan(30) = 5.77. The box's
    // centre at 5.9 is outside, but its lower face at 5.4 is inside, so a test of centres alone
    // would wrongly drop it.
    AddBox("EdgeOfView", {0, 5.9f, 10});  // its box reaches into the 60 degree view
    EXPECT_THAT(Seen(), ElementsAre("Ahead", "EdgeOfView"));
}

TEST_F(RenderSceneTest, DrawItemsCarryWorldMatricesAndPropertyBlocks) {
    auto& pickup = AddBox("Pickup", {1, 2, 8});
    pickup.transform().SetEulerAngles({0, 90, 0});
    MaterialPropertyBlock tint;
    tint.SetColor("_MainColor", Color{1, 0, 0, 1});
    pickup.SetPropertyBlock(tint);

    const RenderFrame frame = RenderScene(world).Gather(720, 1280);
    ASSERT_EQ(frame.views.size(), 1u);
    ASSERT_EQ(frame.views[0].draws.size(), 1u);
    const DrawItem& item = frame.views[0].draws[0];
    // Exact equality holds because the item's matrix has to be the transform's own, not one
    // rebuilt from position and angles.
    EXPECT_EQ(item.localToWorld, pickup.transform().localToWorldMatrix());
    EXPECT_EQ(item.mesh, box.get());
    EXPECT_EQ(item.material, lit.get());
    ASSERT_NE(item.block, nullptr);
    EXPECT_EQ(item.block->FindColor("_MainColor"), (Color{1, 0, 0, 1}));
    // The box is centred on its object, so turning it leaves the centre at x = 1; the tolerance
    // allows for rounding in the rotated bounds.
    EXPECT_NEAR(item.worldBounds.center().x, 1.0f, 1e-5f);
    EXPECT_EQ(frame.views[0].view, camera.worldToCameraMatrix());
}

TEST_F(RenderSceneTest, BlendedDrawsComeAfterOpaqueOnesFarthestFirst) {
    auto glow = std::make_shared<Material>("Particles");
    AddBox("NearGlow", {0, 0, 4}, 0, glow);
    AddBox("Wall", {0, 0, 20});
    AddBox("FarGlow", {0, 0, 12}, 0, glow);
    AddBox("Floor", {0, -1, 6});
    // NearGlow was added first but is drawn last, at z 4 after FarGlow at z 12, because a blended
    // surface mixes with what is already drawn behind it. The opaque boxes go before both.
    EXPECT_THAT(Seen(), ElementsAre("Wall", "Floor", "FarGlow", "NearGlow"));
}

TEST_F(RenderSceneTest, CamerasDrawTextureTargetsFirstThenByDepth) {
    camera.depth = 0;
    auto& overlay = world.CreateObject("Overlay").AddComponent<Camera>();
    overlay.depth = 5;
    auto& background = world.CreateObject("Background").AddComponent<Camera>();
    background.depth = -1;
    auto& capture = world.CreateObject("Capture").AddComponent<Camera>();
    capture.depth = 10;
    // By depth alone, 10 would put this camera last. Its texture target moves it to the front, so
    // that cameras drawn later can use the finished texture.
    capture.targetTexture = std::make_shared<RenderTexture>(RenderTexture{"capture", 256, 256});
    world.CreateObject("Off").AddComponent<Camera>().SetEnabled(false);

    const RenderFrame frame = RenderScene(world).Gather(720, 1280);
    std::vector<std::string> order;
    for (const CameraView& view : frame.views) order.push_back(view.camera->gameObject().name());
    // After the capture the depths run -1, 0, 5, and the disabled camera yields no view.
    EXPECT_THAT(order, ElementsAre("Capture", "Background", "Main Camera", "Overlay"));
    // A camera with a texture takes its aspect from that, 256 / 256 = 1, and ignores the screen
    // size passed in; the main camera uses the screen, 720 / 1280 = 0.5625.
    EXPECT_FLOAT_EQ(capture.Aspect(720, 1280), 1.0f);
    EXPECT_FLOAT_EQ(camera.Aspect(720, 1280), 720.0f / 1280.0f);
}

TEST_F(RenderSceneTest, FrameCarriesLightsAtmosphereAndGlobals) {
    const int components = world.componentCount();
    // Gathering has to be a pure read: with no environment in the world, globals is null, and the
    // component count shows that none was added on the way.
    EXPECT_EQ(RenderScene(world).Gather(720, 1280).globals, nullptr);
    EXPECT_EQ(world.componentCount(), components);  // gathering made no environment

    GameObject& sun = world.CreateObject("Sun");
    // A quarter turn about x swings the forward axis from +z to -y, which is the direction
    // expected below.
    sun.transform().SetEulerAngles({90, 0, 0});
    sun.AddComponent<Light>().intensity = 1.5f;
    world.CreateObject("Off").AddComponent<Light>().SetEnabled(false);
    RenderEnvironment& environment = RenderEnvironment::Of(world);
    environment.settings.fog = true;
    environment.SetGlobalColor("_IndirectLight", Color{0.5f, 0.5f, 0.5f, 1});

    const RenderFrame frame = RenderScene(world).Gather(720, 1280);
    ASSERT_EQ(frame.lights.size(), 1u);
    EXPECT_NEAR(frame.lights[0].direction.y, -1.0f, 1e-5f);  // pitched down
    EXPECT_FLOAT_EQ(frame.lights[0].intensity, 1.5f);
    EXPECT_TRUE(frame.settings.fog);
    ASSERT_NE(frame.globals, nullptr);
    EXPECT_EQ(frame.globals->FindColor("_IndirectLight"), (Color{0.5f, 0.5f, 0.5f, 1}));
    // Asking again returns the same environment, and it lives in the persistent scene rather than
    // in the one holding the test's objects.
    EXPECT_EQ(&RenderEnvironment::Of(world), &environment);
    EXPECT_EQ(&environment.gameObject().scene(), &world.persistentScene());
}

}  // namespace
}  // namespace engine::render
