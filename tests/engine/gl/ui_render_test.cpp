/*
 * Draws flat coloured interface elements and checks which pixels they cover, comparing with touch
 * hits, drawing order, group fading, fills, masks and text bounds. Tests add elements to the
 * fixture's canvas, call Draw for one step, render and read back, and sample the result in the
 * bottom-left coordinates that the layout uses too. Many colour checks look at a single channel,
 * so they hold only while the empty background is bright enough in it.
 */
#include <memory>

#include "engine/core/world.h"
#include "engine/gl/gl_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/font_library.h"
#include "engine/ui/image.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gl_test_context.h"

namespace engine::gl {
namespace {

constexpr int kCanvasWidth = 200;
constexpr int kCanvasHeight = 300;

// One canvas over a 200 x 300 screen (canvas units are pixels) with nothing behind it.
class GlUiRenderTest : public testing::GlRendererTest {
protected:
    void SetUp() override {
        GlRendererTest::SetUp();
        // Leaves canvas null, and Add needs it for elements without a parent.
        if (Unready()) return;
        UseScreenWithFonts(kCanvasWidth, kCanvasHeight);
        canvas = &MakeCanvas("Canvas", 0);
    }

    ui::Canvas& MakeCanvas(const std::string& name, int sortOrder) {
        GameObject& object = world.CreateObject(name);
        object.AddComponent<ui::RectTransform>();
        ui::Canvas& made = object.AddComponent<ui::Canvas>();
        made.SetSortOrder(sortOrder);
        return made;
    }

    // Works for any graphic component with a color member. Anchor and pivot at zero make x and y
    // the distance from the parent's bottom left corner to the element's own, so a child moves
    // with its parent.
    template <class G = ui::Image>
    G& Add(const std::string& name, float x, float y, float width, float height, Color color,
           Transform* parent = nullptr) {
        GameObject& object =
            world.CreateObject(name, parent != nullptr ? parent : &canvas->transform());
        auto& element = object.AddComponent<ui::RectTransform>();
        element.SetAnchors(Vector2(0.0f));
        element.SetPivot(Vector2(0.0f));
        element.SetAnchoredPosition({x, y});
        element.SetSizeDelta({width, height});
        G& graphic = object.AddComponent<G>();
        graphic.color = color;
        return graphic;
    }

    Pixels Draw() {
        world.Step(1.0f / 60.0f);
        renderer->Render(world, kCanvasWidth, kCanvasHeight);
        return renderer->ReadFrame();
    }

    // Screen pixels from the bottom left, as touches give them.
    static const std::uint8_t* At(const Pixels& pixels, int x, int y) {
        // Maps y 0 to row 299, the last one stored. The pointer leads into the picture, so the
        // caller has to keep that picture alive.
        return pixels.at(x, kCanvasHeight - 1 - y);
    }

    ui::Canvas* canvas = nullptr;
};

TEST_F(GlUiRenderTest, AnImageCoversExactlyTheRectangleTouchesHit) {
    ui::Image& image = Add("Button", 40, 60, 80, 50, {1, 0, 0, 1});
    const Pixels pixels = Draw();
    struct Probe {
        int x, y;
    };
    // The button covers x 40 to 119 and y 60 to 109. Two probes are its opposite corner pixels,
    // one lies inside, and four lie one pixel beyond each side.
    for (const Probe p : {Probe{40, 60}, Probe{119, 109}, Probe{80, 85}, Probe{39, 85},
                          Probe{120, 85}, Probe{80, 59}, Probe{80, 110}}) {
        // Touches are tested at the pixel's centre, so no probe falls exactly on an edge.
        const bool hit = ui::RaycastTopmost(world, {p.x + 0.5f, p.y + 0.5f}) == &image.gameObject();
        const bool red = At(pixels, p.x, p.y)[0] > 200 && At(pixels, p.x, p.y)[1] < 40;
        EXPECT_EQ(red, hit) << "at " << p.x << "," << p.y;
    }
}

TEST_F(GlUiRenderTest, LaterElementsAndHigherCanvasesLieOnTop) {
    Add("Under", 0, 0, 100, 100, {1, 0, 0, 1});
    Add("Over", 50, 50, 100, 100, {0, 1, 0, 1});
    ui::Canvas& top = MakeCanvas("Top", 5);
    Add("Popup", 75, 75, 10, 10, {0, 0, 1, 1}, &top.transform());
    const Pixels pixels = Draw();
    // The three points lie in the first square alone, in both squares, and in all three elements,
    // so each shows the topmost colour there.
    EXPECT_GT(At(pixels, 25, 25)[0], 200);
    EXPECT_GT(At(pixels, 60, 60)[1], 200);
    EXPECT_GT(At(pixels, 80, 80)[2], 200);
}

TEST_F(GlUiRenderTest, ACanvasGroupFadesEverythingBelowIt) {
    ui::Image& panel = Add("Panel", 0, 0, 100, 100, {1, 1, 1, 1});
    panel.gameObject().AddComponent<ui::CanvasGroup>().alpha = 0.5f;
    Add("Child", 10, 10, 20, 20, {1, 1, 1, 1}, &panel.transform());
    const Pixels faded = Draw();
    // Lies outside panel and child, so it gives the bare background that the faded white is mixed
    // with. A background of 100 would give 177, and an unfaded 255 would be out of tolerance.
    const int background = At(faded, 150, 150)[0];
    // The second point lies on the child, which has no group of its own and must take the fade
    // from its parent.
    for (const auto* p : {At(faded, 50, 50), At(faded, 15, 15)}) {
        EXPECT_NEAR(p[0], (background + 255) / 2, 40);
    }
}

TEST_F(GlUiRenderTest, AHorizontalFillShowsItsShareFromTheLeft) {
    ui::Image& bar = Add("Bar", 0, 0, 100, 20, {0, 0, 1, 1});
    bar.type = ui::ImageType::Filled;
    bar.SetFillAmount(0.3f);
    const Pixels pixels = Draw();
    const auto blue = [&](int x) {
        return At(pixels, x, 10)[0] < 40 && At(pixels, x, 10)[2] > 200;
    };
    // A share of 0.3 of 100 units ends at x 30; the probes at 28 and 32 leave room for a soft
    // edge.
    EXPECT_TRUE(blue(1));
    EXPECT_TRUE(blue(28));
    EXPECT_FALSE(blue(32));
    EXPECT_FALSE(blue(90));
}

TEST_F(GlUiRenderTest, ARadialFillSweepsClockwiseFromTheTop) {
    ui::Image& dial = Add("Dial", 50, 50, 100, 100, {0, 0, 1, 1});
    dial.type = ui::ImageType::Filled;
    dial.fillMethod = ui::FillMethod::Radial360;
    dial.SetFillAmount(0.25f);
    const Pixels pixels = Draw();
    const auto blue = [&](int x, int y) { return At(pixels, x, y)[0] < 40; };
    // The dial's centre is (100, 100), and each probe lies 30 pixels off it both ways, one per
    // quarter. A fill of 0.25 reaches from twelve to three o'clock, the top right quarter alone.
    EXPECT_TRUE(blue(130, 130)) << "top right quarter";
    EXPECT_FALSE(blue(70, 130)) << "top left";
    EXPECT_FALSE(blue(130, 70)) << "bottom right";
    EXPECT_FALSE(blue(70, 70)) << "bottom left";
}

TEST_F(GlUiRenderTest, AMaskClipsWhatLiesBelowIt) {
    // Its alpha of 0 shows nothing, yet the mask still has to clip by its rectangle.
    ui::Image& viewport = Add("Viewport", 50, 50, 100, 100, {1, 1, 1, 0});
    viewport.gameObject().AddComponent<ui::RectMask>();
    // Relative to the viewport, the page covers x 30 to 230 on screen. The probes at 40 and 160
    // therefore lie on the page, and only the mask can keep them from being red.
    Add("Page", -20, 0, 200, 100, {1, 0, 0, 1}, &viewport.transform());
    const Pixels pixels = Draw();
    const auto red = [&](int x, int y) { return At(pixels, x, y)[1] < 40; };
    EXPECT_TRUE(red(55, 60));
    EXPECT_TRUE(red(145, 60));
    EXPECT_FALSE(red(40, 60)) << "left of the mask";
    EXPECT_FALSE(red(160, 60)) << "right of the mask";
}

TEST_F(GlUiRenderTest, TextInksOnlyInsideItsRectangle) {
    auto& label = Add<ui::Text>("Label", 5, 100, 190, 60, {0, 0, 0, 1});
    label.text = "Money 123";
    label.settings.fontSize = 30;
    const Pixels pixels = Draw();
    int inside = 0, outside = 0;
    for (int y = 0; y < kCanvasHeight; ++y) {
        for (int x = 0; x < kCanvasWidth; ++x) {
            // The text is black, so a dark red channel is enough to tell ink from the background.
            const bool ink = At(pixels, x, y)[0] < 60;
            const bool within = x >= 5 && x < 195 && y >= 100 && y < 160;
            (within ? inside : outside) += ink ? 1 : 0;
        }
    }
    // The lower bound makes sure that text was drawn at all; without it an empty picture would
    // pass the check for stray ink.
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace engine::gl
