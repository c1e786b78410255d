/*
 * Draws a full scene with a HUD and checks the finished frame as a whole: that it survives a trip
 * through a PNG file, and that a second camera's picture reaches the interface. The stage is built
 * first and the HUD after it. The two meet in a render texture, which the portrait camera fills
 * and a raw image finds by name. The tests step the world before they render, which gives the
 * particle system time to emit.
 */
#include <epoxy/gl.h>

#include <filesystem>
#include <memory>

#include "engine/anim/particle_system.h"
#include "engine/core/world.h"
#include "engine/gl/gl_renderer.h"
#include "engine/gl/png_file.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_renderer.h"
#include "engine/render/procedural_meshes.h"
#include "engine/render/render_environment.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/font_library.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "gl_test_context.h"

namespace engine::gl {
namespace {

// One third of the 1080 x 1920 layout in both directions, so a HUD length of 330 units covers 110
// pixels.
constexpr int kShotWidth = 360;
constexpr int kShotHeight = 640;

// A small stage of everything the backend draws: a foggy road with a fighter in its element
// layer, pick-ups and sparks, and over it a bar, icons, text and a second camera's picture.
class GlScreenshotTest : public testing::GlRendererTest {
protected:
    void SetUp() override {
        GlRendererTest::SetUp();
        // Leaves canvas null, as neither the stage nor the HUD is built.
        if (Unready()) return;
        UseScreenWithFonts(kShotWidth, kShotHeight);
        BuildStage();
        BuildHud();
    }

    // Places the object relative to its parent and returns its material, so that callers can set
    // further shader values. Once this returns, the material lives through the renderer component
    // that holds it.
    render::Material& Add(const std::string& name, render::Mesh mesh, Vector3 position,
                          const std::string& shader, Color color, Transform* parent = nullptr) {
        GameObject& object = world.CreateObject(name, parent);
        object.transform().SetLocalPosition(position);
        object.AddComponent<render::MeshFilter>().SetSharedMesh(
            std::make_shared<render::Mesh>(std::move(mesh)));
        auto material = std::make_shared<render::Material>(shader);
        material->SetColor("_MainColor", color);
        object.AddComponent<render::MeshRenderer>().SetSharedMaterial(material);
        return *material;
    }

    void BuildStage() {
        auto& environment = render::RenderEnvironment::Of(world);
        environment.settings.fog = true;
        environment.settings.fogStartDistance = 25.0f;
        environment.settings.fogEndDistance = 70.0f;
        // Fog takes the horizon's colour, so the far road fades into the sky instead of ending at
        // a visible edge. The road runs to z 110, 117 ahead of the camera, far beyond the distance
        // of 70 where the fog is complete.
        environment.settings.fogColor = environment.settings.skyHorizonColor;
        GameObject& eye = world.CreateObject("Camera");
        eye.transform().SetPosition({0, 5.5f, -7});
        eye.transform().SetRotation(math::Euler(22, 0, 0));
        eye.AddComponent<render::Camera>();
        world.CreateObject("Sun").AddComponent<render::Light>().transform().SetRotation(
            math::Euler(50, 30, 0));

        // The road is 0.2 thick and centred at -0.1, which puts its surface at y 0, where the
        // fighter stands.
        Add("Road", render::meshes::Box({6, 0.2f, 120}), {0, -0.1f, 50}, "Lit",
            {0.36f, 0.38f, 0.42f, 1});
        // Lies at -0.25, just below the road's underside at -0.2, so the two surfaces never share
        // a depth and flicker.
        Add("Grass", render::meshes::Plane(200, 200), {0, -0.25f, 50}, "Lit",
            {0.45f, 0.7f, 0.4f, 1});
        for (float side : {-3.1f, 3.1f}) {
            Add("Rail", render::meshes::Box({0.25f, 0.5f, 120}), {side, 0.25f, 50}, "Lit",
                {0.95f, 0.95f, 0.97f, 1});
        }
        GameObject& fighter = world.CreateObject("Fighter");
        fighter.transform().SetPosition({0, 0, 0});
        // The parts are children of the fighter and stack up from its feet: legs from 0 to 0.8,
        // body from 0.8 to 1.8, head from about 1.83 to 2.38.
        render::Material& body = Add("Body", render::meshes::Box({0.8f, 1.0f, 0.5f}), {0, 1.3f, 0},
                                     "Character", {0.3f, 0.55f, 0.95f, 1}, &fighter.transform());
        body.SetFloat("_Layer_Amount_01", 0.8f);
        body.SetColor("_Layer_FirstColor_01", {1.0f, 0.35f, 0.1f, 1});
        body.SetColor("_Layer_SecondColor_01", {1.0f, 0.85f, 0.2f, 1});
        body.SetColor("_Layer_BGColor_01", {0.9f, 0.2f, 0.05f, 1});
        Add("Head", render::meshes::Box({0.55f, 0.55f, 0.55f}), {0, 2.1f, 0}, "Lit",
            {0.98f, 0.8f, 0.65f, 1}, &fighter.transform());
        for (float side : {-0.22f, 0.22f}) {
            Add("Leg", render::meshes::Box({0.3f, 0.8f, 0.35f}), {side, 0.4f, 0}, "Lit",
                {0.2f, 0.25f, 0.4f, 1}, &fighter.transform());
        }
        const Color elements[] = {
            {1.0f, 0.35f, 0.12f, 1}, {0.56f, 0.89f, 1.0f, 1}, {0.55f, 0.52f, 0.47f, 1}};
        // The remainder picks both lane and colour, while the index alone sets the depth: pick-up
        // 4 lies at x 0 and z 17 in the second colour. No two share a place.
        for (int i = 0; i < 6; ++i) {
            render::Material& pickup =
                Add("Pickup", render::meshes::Sphere(0.35f),
                    {-1.5f + 1.5f * (i % 3), 0.5f, 5.0f + 3.0f * i}, "Lit", elements[i % 3]);
            pickup.SetFloat("_Specular", 0.6f);
        }
        GameObject& sparks = world.CreateObject("Sparks");
        sparks.transform().SetPosition({0, 1.3f, 0.0f});
        auto& system = sparks.AddComponent<anim::ParticleSystem>();
        system.shape = anim::ParticleShape::Sphere;
        system.startSpeed = anim::ParticleFloat::Constant(1.5f);
        system.startLifetime = anim::ParticleFloat::Constant(1.0f);
        system.startSize = anim::ParticleFloat::Constant(0.3f);
        system.startColor = anim::ParticleColor::Constant({1.0f, 0.6f, 0.2f, 1});
        // With 40 sparks a second and a lifetime of one second, about 40 are alive once the system
        // has settled.
        system.rateOverTime = 40.0f;
        sparks.AddComponent<render::ParticleRenderer>().SetSharedMaterial(
            std::make_shared<render::Material>("Particles"));

        // A second camera looks at the fighter's face into a texture the HUD shows.
        GameObject& portrait = world.CreateObject("PortraitCamera");
        // Stands at head height and keeps its default rotation, looking along +z at the fighter.
        portrait.transform().SetPosition({0, 2.0f, -2.5f});
        auto& portraitCamera = portrait.AddComponent<render::Camera>();
        portraitCamera.clearFlags = render::CameraClear::SolidColor;
        portraitCamera.backgroundColor = {0.16f, 0.18f, 0.26f, 1};
        // The name given here is what the HUD's raw image looks up, so both strings have to change
        // together.
        portraitCamera.targetTexture =
            std::make_shared<render::RenderTexture>(render::RenderTexture{"Portrait", 128, 128});
    }

    // Uses one point as anchor and pivot, so position is the gap between the same corner, edge or
    // middle of element and parent. The money panel with anchor (1, 1) and position (-30, -40)
    // ends 30 units left of and 40 below the canvas's top right corner. Without a parent the
    // element goes on the canvas, which must exist by then.
    ui::RectTransform& Element(const std::string& name, Vector2 anchor, Vector2 position,
                               Vector2 size, Transform* parent = nullptr) {
        GameObject& object =
            world.CreateObject(name, parent != nullptr ? parent : &canvas->transform());
        auto& element = object.AddComponent<ui::RectTransform>();
        element.SetAnchors(anchor);
        element.SetPivot(anchor);
        element.SetAnchoredPosition(position);
        element.SetSizeDelta(size);
        return element;
    }

    ui::Image& Picture(const std::string& name, const std::string& sprite, Color color,
                       Vector2 anchor, Vector2 position, Vector2 size,
                       Transform* parent = nullptr) {
        auto& image =
            Element(name, anchor, position, size, parent).gameObject().AddComponent<ui::Image>();
        image.sprite = sprite;
        image.color = color;
        return image;
    }

    ui::Text& Label(const std::string& text, Vector2 anchor, Vector2 position, Vector2 size,
                    float fontSize, Transform* parent = nullptr) {
        auto& label =
            Element("Label", anchor, position, size, parent).gameObject().AddComponent<ui::Text>();
        label.text = text;
        label.fontName = "fonts/DejaVuSans-Bold";
        label.settings.fontSize = fontSize;
        label.settings.horizontal = ui::HorizontalAlignment::Center;
        label.settings.vertical = ui::VerticalAlignment::Middle;
        return label;
    }

    void BuildHud() {
        GameObject& root = world.CreateObject("Canvas");
        root.AddComponent<ui::RectTransform>();
        // Has to be set before the first Picture or Label call, because Element falls back on it.
        canvas = &root.AddComponent<ui::Canvas>();
        root.AddComponent<ui::CanvasScaler>();  // a 1080 x 1920 layout
        const Vector2 top{0.5f, 1.0f};
        auto& money =
            Picture("Money", "panel", {0.1f, 0.12f, 0.2f, 0.75f}, {1, 1}, {-30, -40}, {330, 100});
        Picture("Coin", "symbol:C", {1.0f, 0.8f, 0.2f, 1}, {0, 0.5f}, {12, 0}, {76, 76},
                &money.transform());
        Label("1 250", {1, 0.5f}, {-16, 0}, {220, 90}, 56, &money.transform()).color = {1, 1, 1, 1};
        auto& track =
            Picture("Track", "panel", {0.1f, 0.12f, 0.2f, 0.6f}, top, {0, -170}, {640, 44});
        // The bar sits 6 units inside its track on every side: 628 is 640 less 12 and 32 is 44
        // less 12. Filled to 0.62 it shows about 389 units.
        auto& bar = Picture("Progress", "", {0.3f, 0.85f, 0.45f, 1}, {0, 0.5f}, {6, 0}, {628, 32},
                            &track.transform());
        bar.type = ui::ImageType::Filled;
        bar.SetFillAmount(0.62f);
        Label("LEVEL 3", top, {0, -250}, {600, 90}, 64).color = {1, 1, 1, 1};
        const char* icons[] = {"symbol:F", "outline:S", "hat:C", "face:B"};
        const Color tints[] = {{1.0f, 0.35f, 0.12f, 1},
                               {0.55f, 0.52f, 0.47f, 1},
                               {0.9f, 0.3f, 0.6f, 1},
                               {0.3f, 0.7f, 1.0f, 1}};
        for (int i = 0; i < 4; ++i) {
            // Centres fall at -270, -90, 90 and 270, evenly about the middle with gaps of 40. The
            // row starts 260 above the bottom, 50 clear of the button, which ends at 210.
            Picture("Icon", icons[i], tints[i], {0.5f, 0}, {-270.0f + 180.0f * i, 260}, {140, 140});
        }
        auto& button =
            Picture("TapButton", "panel", {0.2f, 0.75f, 0.35f, 1}, {0.5f, 0}, {0, 80}, {520, 130});
        Label("TAP TO START", {0.5f, 0.5f}, {0, 0}, {500, 120}, 54, &button.transform()).color = {
            1, 1, 1, 1};
        auto& frame =
            Picture("PortraitFrame", "panel", {1, 1, 1, 0.9f}, {0, 1}, {30, -40}, {190, 190});
        // Centred in a frame of 190, the picture of 166 leaves a border of 12 units.
        auto& portrait = Element("Portrait", {0.5f, 0.5f}, {0, 0}, {166, 166}, &frame.transform())
                             .gameObject()
                             .AddComponent<ui::RawImage>();
        portrait.texture = "Portrait";
    }

    ui::Canvas* canvas = nullptr;
};

TEST_F(GlScreenshotTest, TheFrameIsWrittenAsAPngThatReadsBackTheSame) {
    // Twenty steps are a third of a second, enough for about 13 sparks and too short for any to
    // expire.
    for (int i = 0; i < 20; ++i) world.Step(1.0f / 60.0f);
    renderer->Render(world, kShotWidth, kShotHeight);
    const Pixels frame = renderer->ReadFrame();
    const auto file = std::filesystem::path(::testing::TempDir()) / "gl_screenshot_test.png";
    ASSERT_TRUE(WritePng(file, frame));
    const auto read = ReadPng(file);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read.value().width, kShotWidth);
    EXPECT_EQ(read.value().height, kShotHeight);
    // PNG is lossless, so the bytes must match exactly, alpha included.
    EXPECT_EQ(read.value().rgba, frame.rgba);
    EXPECT_GT(renderer->stats().drawCalls, 10);
    // GL keeps an error flag until it is read, so this catches an error from any earlier call in
    // the context, not just the last one.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlScreenshotTest, ARawImageShowsWhatItsCameraSaw) {
    world.Step(1.0f / 60.0f);
    renderer->Render(world, kShotWidth, kShotHeight);
    const Pixels frame = renderer->ReadFrame();
    // The portrait's corner shows the portrait camera's clear colour (41, 46, 66).
    const int x = kShotWidth * 30 / 1080 + 14, y = kShotHeight * 40 / 1920 + 14;
    const std::uint8_t* corner = frame.at(x, y);
    EXPECT_NEAR(corner[0], 41, 12);
    EXPECT_NEAR(corner[2], 66, 12);
}

TEST(GlPngFileTest, AMissingFileIsAnErrorNamingIt) {
    const auto read = ReadPng("/nonexistent/shot.png");
    ASSERT_FALSE(read);
    EXPECT_THAT(read.error(), ::testing::HasSubstr("/nonexistent/shot.png"));
}

}  // namespace
}  // namespace engine::gl
