/*
 * Checks how anchors, pivot, size delta, anchored position, scale and the canvas factor combine
 * into rectangles. One table places elements inside a fixed parent and compares both the screen
 * rectangle and the local one. Separate tests follow scale into children, a screen smaller than
 * the canvas's reference, and setting a size under stretched anchors. The last table feeds
 * CanvasScaler screen sizes directly, without any scene.
 */
#include "engine/ui/rect_transform.h"

#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

using RectTransformTest = UiFixture;

struct PlacementCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect expected;  // on screen, inside a 400 x 200 parent whose corner is at (100, 50)
};

// The size is the anchored span of the parent plus sizeDelta, and the pivot's place in that span,
// moved by anchoredPosition, fixes where the rectangle sits. For "stretched with insets" the size
// is 400 - 20 by 200 - 10, or 380 x 190. Its centre stays at the parent's centre (300, 150), so
// the corner is (300 - 190, 150 - 95) = (110, 55).
TEST_F(RectTransformTest, AnchorsPivotSizeAndPositionGiveTheScreenRectangle) {
    const PlacementCase cases[] = {
        {"centred point anchor",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {40, 20},
         {0, 0},
         {280, 140, 40, 20}},
        {"moved from the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {40, 20},
         {10, -5},
         {290, 135, 40, 20}},
        {"top-right corner, pivot there",
         {1, 1},
         {1, 1},
         {1, 1},
         {40, 20},
         {0, 0},
         {460, 230, 40, 20}},
        {"bottom-left, pivot at its centre",
         {0, 0},
         {0, 0},
         {0.5f, 0.5f},
         {40, 20},
         {0, 0},
         {80, 40, 40, 20}},
        {"stretched over the parent",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {100, 50, 400, 200}},
        {"stretched with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -10},
         {0, 0},
         {110, 55, 380, 190}},
        {"stretched across, fixed height at the top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 30},
         {0, 0},
         {100, 220, 400, 30}},
        {"left half", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {5, 0}, {105, 50, 200, 200}},
    };
    RectTransform& parent = Box("Parent", 100, 50, 400, 200);
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The elements of earlier cases stay under the same parent. That does no harm here, since
        // an element's place depends on the parent's rectangle and not on its siblings.
        GameObject& object = world.CreateObject(c.name, &parent.transform());
        RectTransform& element = object.AddComponent<RectTransform>();
        element.SetAnchorMin(c.anchorMin);
        element.SetAnchorMax(c.anchorMax);
        element.SetPivot(c.pivot);
        element.SetSizeDelta(c.sizeDelta);
        element.SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(element.worldRect(), c.expected);
        EXPECT_EQ(element.rect().size(), c.expected.size());
        // The local rectangle has its origin at the pivot, so its corner lies at minus pivot times
        // size: (-20, -10) for a centred 40 x 20 element.
        EXPECT_EQ(element.rect().min(), -c.pivot * c.expected.size());
    }
}

TEST_F(RectTransformTest, LocalScaleScalesAboutThePivotAndReachesTheChildren) {
    RectTransform& button = Box("Button", 100, 100, 200, 100);
    button.SetPivot({0.5f, 0.5f});
    button.SetAnchoredPosition({200, 150});  // the pivot's place now
    // Scaling keeps the pivot at (200, 150). The 200 x 100 button becomes 400 x 50 on screen, so
    // its corner moves to (200 - 200, 150 - 25) = (0, 125).
    button.transform().SetLocalScale({2, 0.5f, 1});
    RectTransform& label = Box("Label", 10, 10, 50, 20, &button.transform());
    EXPECT_EQ(button.worldRect(), Rect(0, 125, 400, 50));
    // The label's offset and size are both scaled by its parent: x = 0 + 10 * 2, y = 125 + 10 *
    // 0.5, and 50 x 20 turns into 100 x 10.
    EXPECT_EQ(label.worldRect(), Rect(20, 130, 100, 10));
}

TEST_F(RectTransformTest, TheCanvasCoversTheScreenInScaledUnits) {
    // Half of 1080 x 1920 in both directions, so one canvas unit covers half a pixel. worldRect is
    // in pixels while rect stays in canvas units.
    world.input().SetScreenSize({540, 960});
    RectTransform& root = *canvas->GetComponent<RectTransform>();
    EXPECT_EQ(root.worldRect(), Rect(0, 0, 540, 960));
    EXPECT_EQ(root.rect().size(), Vector2(1080, 1920));
    RectTransform& box = Box("Box", 100, 200, 300, 400);
    EXPECT_EQ(box.worldRect(), Rect(50, 100, 150, 200));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAccountsForTheAnchoredSpan) {
    RectTransform& parent = Box("Parent", 0, 0, 400, 200);
    RectTransform& child = Box("Child", 0, 0, 0, 0, &parent.transform());
    // The anchors now span half the parent's width and its full height, which is 200 x 200 units.
    child.SetAnchorMax({0.5f, 1.0f});
    child.SetSizeWithCurrentAnchors(0, 300);
    child.SetSizeWithCurrentAnchors(1, 50);
    EXPECT_EQ(child.rect().size(), Vector2(300, 50));
    // Axis 0 is the width and axis 1 the height. sizeDelta holds only the difference from the
    // anchored span: 300 - 200 = 100 and 50 - 200 = -150.
    EXPECT_EQ(child.sizeDelta(), Vector2(100, -150));
}

struct ScalerCase {
    Vector2 screen;
    float match;
    float expected;
};

// Match 0 takes the width ratio to 1080 and match 1 the height ratio to 1920. The blend is
// geometric: 2160 x 1920 has ratios 2 and 1, and halfway gives the square root of 2, where a plain
// average would give 1.5.
TEST(CanvasScalerTest, MatchesWidthHeightOrABlendOfTheTwo) {
    const ScalerCase cases[] = {
        {{1080, 1920}, 0.0f, 1.0f},  {{1080, 1920}, 1.0f, 1.0f},
        {{540, 960}, 0.5f, 0.5f},    {{1080, 2400}, 0.0f, 1.0f},
        {{1080, 2400}, 1.0f, 1.25f}, {{720, 1920}, 0.0f, 2.0f / 3.0f},
        {{720, 1920}, 1.0f, 1.0f},   {{2160, 1920}, 0.5f, std::sqrt(2.0f)},
        {{1080, 1920}, 7.0f, 1.0f},  // clamped to height
    };
    CanvasScaler scaler;
    for (const ScalerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.expected, 1e-5f);
    }
}

}  // namespace
}  // namespace engine::ui
