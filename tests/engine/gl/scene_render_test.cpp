/*
 * Renders a small world and checks single pixels of the frame that is read back. The fixture fills
 * the world before each test. A test may then change the camera, a material or an object, and
 * calls Render before ReadFrame, since the pixels are those of the last render. Most sample points
 * are world positions sent through the same camera that drew the picture, so they follow the
 * camera but not the objects: whoever moves the box must choose new points.
 */
#include <array>
#include <memory>

#include "engine/core/world.h"
#include "engine/gl/gl_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/procedural_meshes.h"
#include "engine/render/render_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gl_test_context.h"

namespace engine::gl {
namespace {

// PixelAt projects and flips rows with these two numbers, so a frame it samples has to be rendered
// at exactly this size.
constexpr int kViewWidth = 180;
constexpr int kViewHeight = 320;

// A grey floor with a red box on it, a sun and a camera looking down at the box from behind.
class GlSceneRenderTest : public testing::GlRendererTest {
protected:
    void SetUp() override {
        GlRendererTest::SetUp();
        // Returning here leaves camera and box null. The test bodies use them unchecked, so they
        // count on not being run when the base fixture is unready.
        if (Unready()) return;

        GameObject& eye = world.CreateObject("Camera");
        eye.transform().SetPosition({0, 4, -7});
        // A positive pitch looks down. The box's top is 3 below the eye and 9 ahead of it, about
        // 18 degrees down, so it appears a little above the middle of the picture.
        eye.transform().SetRotation(math::Euler(25, 0, 0));
        camera = &eye.AddComponent<render::Camera>();
        world.CreateObject("Sun").AddComponent<render::Light>().transform().SetRotation(
            math::Euler(50, 150, 0));
        Add("Floor", render::meshes::Plane(30, 30), {0, 0, 0}, {0.5f, 0.5f, 0.5f, 1});
        // The box spans x 0.5 to 1.5, y 0 to 1 and z 1.5 to 2.5, so it rests on the floor. The
        // points on it used by the tests come from these bounds.
        box =
            &Add("Box", render::meshes::Box({1, 1, 1}), {1.0f, 0.5f, 2.0f}, {0.9f, 0.1f, 0.1f, 1});
    }

    // Gives every object a mesh and a material of its own, so a test can change the box's material
    // without recolouring the floor.
    GameObject& Add(const std::string& name, render::Mesh mesh, Vector3 position, Color color) {
        GameObject& object = world.CreateObject(name);
        object.transform().SetPosition(position);
        object.AddComponent<render::MeshFilter>().SetSharedMesh(
            std::make_shared<render::Mesh>(std::move(mesh)));
        auto material = std::make_shared<render::Material>("Lit");
        material->SetColor("_MainColor", color);
        object.AddComponent<render::MeshRenderer>().SetSharedMaterial(material);
        return object;
    }

    // The rendered colour where the camera puts a world point (pixels are stored top row first).
    const std::uint8_t* PixelAt(const Pixels& pixels, Vector3 point) {
        const Vector3 screen = camera->WorldToScreenPoint(point, kViewWidth, kViewHeight);
        const int x = static_cast<int>(screen.x);
        // Screen y counts up from the bottom while rows count down from the top: screen y 0
        // becomes row 319 and screen y 319 becomes row 0.
        const int y = kViewHeight - 1 - static_cast<int>(screen.y);
        EXPECT_TRUE(x >= 0 && x < kViewWidth && y >= 0 && y < kViewHeight) << x << "," << y;
        // A point outside the view has already failed the test above, but that check does not stop
        // it, so the clamp keeps the read inside the picture.
        return pixels.at(std::clamp(x, 0, kViewWidth - 1), std::clamp(y, 0, kViewHeight - 1));
    }

    // Compares channels with each other rather than with a fixed colour, so the result depends
    // little on how strongly a face is lit. A red of 120 allows green and blue up to 39.
    static bool IsRed(const std::uint8_t* p) {
        return p[0] > 90 && p[1] < p[0] / 3 && p[2] < p[0] / 3;
    }
    // The lower bound keeps black from passing as grey. No pixel is both red and grey, because
    // IsRed needs more than 60 between red and green and this allows less than 25.
    static bool IsGrey(const std::uint8_t* p) {
        return p[0] > 30 && std::abs(p[0] - p[1]) < 25 && std::abs(p[1] - p[2]) < 25;
    }

    render::Camera* camera = nullptr;
    GameObject* box = nullptr;
};

TEST_F(GlSceneRenderTest, TheBoxLandsWhereTheCameraProjectsIt) {
    renderer->Render(world, kViewWidth, kViewHeight);
    const Pixels pixels = renderer->ReadFrame();
    ASSERT_EQ(pixels.width, kViewWidth);
    EXPECT_TRUE(IsRed(PixelAt(pixels, {1.0f, 1.0f, 2.0f}))) << "the box's top";
    EXPECT_TRUE(IsRed(PixelAt(pixels, {1.0f, 0.5f, 1.5f}))) << "the box's face towards us";
    EXPECT_TRUE(IsGrey(PixelAt(pixels, {-2.0f, 0.0f, 2.0f}))) << "floor left of the box";
    EXPECT_TRUE(IsGrey(PixelAt(pixels, {1.0f, 0.0f, 0.5f}))) << "floor before the box";
}

TEST_F(GlSceneRenderTest, MovingTheBoxMovesItsPixels) {
    box->transform().SetPosition({-1.5f, 0.5f, 3.0f});
    renderer->Render(world, kViewWidth, kViewHeight);
    const Pixels pixels = renderer->ReadFrame();
    EXPECT_TRUE(IsRed(PixelAt(pixels, {-1.5f, 1.0f, 3.0f})));
    // The line of sight through the old top now runs on to the floor near x 1.3, well clear of the
    // moved box, which spans x -2 to -1.
    EXPECT_FALSE(IsRed(PixelAt(pixels, {1.0f, 1.0f, 2.0f})));
}

TEST_F(GlSceneRenderTest, ALodFadeShowsThatShareOfTheSurface) {
    auto* renderer3d = box->GetComponent<render::MeshRenderer>();
    // Projected once, as neither camera nor box moves between the fades.
    const Vector3 top = camera->WorldToScreenPoint({1.0f, 1.0f, 2.0f}, kViewWidth, kViewHeight);
    for (const float fade : {1.0f, 0.5f, 0.0f}) {
        renderer3d->material()->SetFloat("_LodFade", fade);
        renderer->Render(world, kViewWidth, kViewHeight);
        const Pixels pixels = renderer->ReadFrame();
        int red = 0, total = 0;
        // Samples a 7 x 7 block, 49 pixels, since a fade drops whole pixels and one sample could
        // say nothing about the share. There is no clamp here, so the block has to stay inside the
        // view.
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx, ++total) {
                const int x = static_cast<int>(top.x) + dx;
                const int y = kViewHeight - 1 - static_cast<int>(top.y) + dy;
                red += IsRed(pixels.at(x, y)) ? 1 : 0;
            }
        }
        // At fade 0.5 between 13 and 36 red pixels of 49 pass; at 1 at least 37 are needed and at
        // 0 at most 12 are allowed.
        EXPECT_NEAR(static_cast<float>(red) / static_cast<float>(total), fade, 0.25f) << fade;
    }
}

TEST_F(GlSceneRenderTest, TheBodyShaderPaintsAnElementLayerByItsAmount) {
    auto body = std::make_shared<render::Material>("Character");
    body->SetColor("_MainColor", {0.1f, 0.2f, 0.9f, 1});
    for (const char* name :
         {"_Layer_FirstColor_01", "_Layer_SecondColor_01", "_Layer_BGColor_01"}) {
        // All three layer colours are the same red, so the result does not depend on which of them
        // the shader picks at the sampled pixel.
        body->SetColor(name, {0.95f, 0.1f, 0.05f, 1});
    }
    box->GetComponent<render::MeshRenderer>()->SetSharedMaterial(body);
    const auto centre = [&] {
        renderer->Render(world, kViewWidth, kViewHeight);
        const Pixels pixels = renderer->ReadFrame();
        const std::uint8_t* p = PixelAt(pixels, {1.0f, 1.0f, 2.0f});
        // Copies the channels out, because the picture that p points into is gone when the lambda
        // returns.
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // Taken before the amount is set, so it also checks that a layer with colours but no amount
    // stays hidden.
    const auto bare = centre();
    EXPECT_GT(bare[2], bare[0]) << "the body's own blue";
    body->SetFloat("_Layer_Amount_01", 1.0f);
    const auto painted = centre();
    EXPECT_GT(painted[0], painted[2] + 60) << "the layer's red over it";
}

TEST_F(GlSceneRenderTest, TheSkyFillsWhatNoSurfaceCovers) {
    camera->clearFlags = render::CameraClear::SolidColor;
    camera->backgroundColor = {0.0f, 0.0f, 1.0f, 1.0f};
    renderer->Render(world, kViewWidth, kViewHeight);
    const Pixels frame = renderer->ReadFrame();
    // Row 0 is the top of the picture, the part where this downward looking camera sees furthest
    // up.
    const std::uint8_t* top = frame.at(kViewWidth / 2, 0);
    EXPECT_GT(top[2], 240);
    EXPECT_LT(top[0], 10);
}

TEST_F(GlSceneRenderTest, TheSkyGoesFromHorizonToTopAsTheCameraLooksUp) {
    // Default settings supply the expected colours, which holds as long as the fixture leaves the
    // world's own sky settings alone.
    const render::RenderSettings sky;
    // Negative pitch looks up; 80 degrees stops short of the zenith, which the tolerance of 25
    // allows for.
    camera->transform().SetRotation(math::Euler(-80, 0, 0));
    renderer->Render(world, kViewWidth, kViewHeight);
    const Pixels frame = renderer->ReadFrame();
    const std::uint8_t* up = frame.at(kViewWidth / 2, kViewHeight / 2);
    EXPECT_NEAR(up[0], sky.skyTopColor.r * 255, 25);
    EXPECT_NEAR(up[2], sky.skyTopColor.b * 255, 25);
}

TEST_F(GlSceneRenderTest, APostProcessMaterialPassesThePictureThroughItsShader) {
    auto tint = std::make_shared<render::Material>("Unlit");
    tint->SetColor("_MainColor", {0.0f, 1.0f, 0.0f, 1.0f});
    camera->postProcessMaterial = tint;
    renderer->Render(world, kViewWidth, kViewHeight);
    const Pixels pixels = renderer->ReadFrame();
    // The floor's grey keeps only its green; the box's red goes black.
    const std::uint8_t* floor = PixelAt(pixels, {-2.0f, 0.0f, 2.0f});
    EXPECT_GT(floor[1], 60);
    EXPECT_LT(floor[0], 5);
    EXPECT_LT(floor[2], 5);
    const std::uint8_t* top = PixelAt(pixels, {1.0f, 1.0f, 2.0f});
    EXPECT_LT(top[1], 40);
}

// Strength 1 towards black from rim 0.5 to 1.5: the centre keeps its light, the middle of an
// edge (rim 1) keeps half and a corner (rim 1.41) almost none.
TEST_F(GlSceneRenderTest, AVignetteShadesThePictureTowardsItsRimOnly) {
    // The plain frame has to be drawn before the material is set, as it is the base of every ratio
    // below.
    renderer->Render(world, kViewWidth, kViewHeight);
    const Pixels plain = renderer->ReadFrame();
    auto vignette = std::make_shared<render::Material>("Vignette");
    vignette->SetColor("_VignetteColor", {0, 0, 0, 1});
    vignette->SetFloat("_VignetteStrength", 1.0f);
    vignette->SetFloat("_VignetteStart", 0.5f);
    vignette->SetFloat("_VignetteEnd", 1.5f);
    camera->postProcessMaterial = vignette;
    renderer->Render(world, kViewWidth, kViewHeight);
    const Pixels shaded = renderer->ReadFrame();

    struct Case {
        const char* where;
        int x, y;
        float kept;
    };
    // The corner value tells a smooth ramp from a straight one: at rim 1.41 a straight ramp would
    // keep about 0.09, outside 0.03 plus 0.05, while a smoothstep keeps about 0.02.
    const Case cases[] = {
        {"centre", kViewWidth / 2, kViewHeight / 2, 1.0f},
        {"middle of the left edge", 0, kViewHeight / 2, 0.5f},
        {"middle of the top edge", kViewWidth / 2, 0, 0.5f},
        {"top left corner", 0, 0, 0.03f},
    };
    for (const Case& c : cases) {
        for (int channel = 0; channel < 3; ++channel) {
            const float before = plain.at(c.x, c.y)[channel];
            // Dark pixels would make the ratio too coarse: at 40 one step of a byte is already
            // 0.025, half the tolerance.
            ASSERT_GT(before, 40.0f) << c.where;
            EXPECT_NEAR(shaded.at(c.x, c.y)[channel] / before, c.kept, 0.05f)
                << c.where << ", channel " << channel;
        }
    }
}

TEST_F(GlSceneRenderTest, TheInterfaceIsDrawnOverThePostProcessUnshaded) {
    UseScreenWithFonts(kViewWidth, kViewHeight);
    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<ui::RectTransform>();
    canvas.AddComponent<ui::Canvas>();
    GameObject& badge = world.CreateObject("Badge", &canvas.transform());
    auto& rect = badge.AddComponent<ui::RectTransform>();
    rect.SetAnchors(Vector2(0.0f));
    rect.SetPivot(Vector2(0.0f));
    rect.SetSizeDelta({20, 20});
    badge.AddComponent<ui::Image>().color = {1.0f, 0.8f, 0.0f, 1.0f};
    auto vignette = std::make_shared<render::Material>("Vignette");
    vignette->SetFloat("_VignetteStrength", 1.0f);
    camera->postProcessMaterial = vignette;
    world.Step(1.0f / 60.0f);
    renderer->Render(world, kViewWidth, kViewHeight);
    const Pixels pixels = renderer->ReadFrame();
    // The badge sits in the bottom left corner, where the vignette is darkest.
    const std::uint8_t* corner = pixels.at(5, kViewHeight - 6);
    EXPECT_EQ(corner[0], 255);
    EXPECT_EQ(corner[1], 204);
    EXPECT_EQ(corner[2], 0);
}

TEST_F(GlSceneRenderTest, TheSunCastsTheBoxShadowOnTheFloor) {
    renderer->Render(world, kViewWidth, kViewHeight);
    Pixels lit = renderer->ReadFrame();
    // Behind the box along the sun's direction, the floor is darker than in the open.
    const Vector3 sun = world.FindObjectOfType<render::Light>()->direction();
    // Follows the light from the top's centre until it has dropped by 1, to the floor. With sun.y
    // about -0.77 the factor is 1.31 and the point lands near z 1.27, in front of the box's near
    // face at 1.5, where the camera can see it.
    const Vector3 shadowed = Vector3(1.0f, 1.0f, 2.0f) + sun * (1.0f / -sun.y);
    const Vector3 open{-2.0f, 0.0f, 2.0f};
    EXPECT_LT(PixelAt(lit, shadowed)[0] + 15, PixelAt(lit, open)[0]);
}

}  // namespace
}  // namespace engine::gl
