#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace engine::ui {
namespace {

// A press on a canvas that claims touches belongs to it, wherever on it the press lands and
// whatever lies below; a press that lands on any other canvas, or on nothing, stays the game's.
TEST(ClaimedTouchesTest, APressOnAClaimingCanvasIsClaimed) {
    struct Case {
        const char* where;
        Vector2 point;
        bool claimed;
    };
    const Case cases[] = {
        {"on the claiming canvas's panel", {100, 100}, true},
        {"on its panel's child, a label that takes no touches", {120, 120}, true},
        {"on the plain canvas's button", {700, 100}, false},
        {"on nothing at all", {500, 1500}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        UiScene scene;
        scene.Panel("Button", 600, 0, 300, 300);
        Canvas& tools = scene.MakeCanvas("Tools", 10);
        tools.claimsTouches = true;
        RectTransform& panel = scene.Panel("ToolsPanel", 0, 0, 300, 300, &tools.transform());
        scene.Box("Label", 0, 0, 100, 100, &panel.transform());
        scene.world.input().Press(c.point);
        scene.Frame();
        EXPECT_EQ(scene.world.input().IsClaimed(0), c.claimed);
    }
}

}  // namespace
}  // namespace engine::ui
