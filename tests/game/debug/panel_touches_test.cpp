#include <gtest/gtest.h>

#include "booted_panel.h"
#include "engine/ui/rect_transform.h"
#include "game/character/char_movement.h"
#include "game/character/character.h"
#include "game/debug/debug_button_names.h"
#include "game/ui/hud_button_names.h"

namespace game::testing {
namespace {

using PanelTouchesTest = BootedPanelTest;

// A point on the panel between its buttons: its backing, under the scene's name.
engine::Vector2 OnThePanel(BootedPanelTest& test) {
    const auto* label = test.Find<engine::ui::RectTransform>(debug_buttons::kSceneName);
    return label != nullptr ? label->worldRect().center() : engine::Vector2(0.0f);
}

// Where a player steers: low on the screen, in the middle.
engine::Vector2 OnTheRoad(engine::World& world) {
    const engine::Vector2 screen = world.input().screenSize();
    return {screen.x * 0.5f, screen.y * 0.3f};
}

TEST_F(PanelTouchesTest, APressOnThePanelIsNoStartTap) {
    ASSERT_TRUE(OpenPanelOnLevel());
    ASSERT_TRUE(Press(debug_buttons::kAddKeys));
    engine::ui::Pointer finger(World());
    finger.ClickAt(OnThePanel(*this));
    Frames(3);
    EXPECT_FALSE(GameController::Instance()->isLevelStarted());
    // The start screen still takes the tap the panel did not.
    ASSERT_TRUE(Press(hud_buttons::kStartTapArea));
    EXPECT_TRUE(GameController::Instance()->isLevelStarted());
}

TEST_F(PanelTouchesTest, ADragThatStartsOnThePanelDoesNotSteer) {
    struct Case {
        const char* where;
        bool onPanel;
    };
    for (const Case c : {Case{"on the panel", true}, Case{"on the road", false}}) {
        SCOPED_TRACE(c.where);
        ASSERT_TRUE(OpenPanelOnLevel());
        ASSERT_TRUE(Press(hud_buttons::kStartTapArea));
        Frames(30);
        const CharMovement* movement = GameController::Player()->Movement();
        const float axisBefore = movement->CurrentAxisPosition();
        const engine::Vector2 start = c.onPanel ? OnThePanel(*this) : OnTheRoad(World());
        engine::ui::Pointer finger(World());
        finger.PressAt(start);
        Frame();
        for (int step = 1; step <= 10; ++step) {
            finger.MoveTo(start - engine::Vector2{8.0f * static_cast<float>(step), 0.0f});
            Frame();
        }
        finger.Release();
        Frames(20);
        const bool steered = movement->CurrentAxisPosition() != axisBefore;
        EXPECT_EQ(steered, !c.onPanel);
        // Back to the first start screen for the next case.
        ASSERT_TRUE(Press(debug_buttons::kReloadLevel));
        Frames(10);
    }
}

}  // namespace
}  // namespace game::testing
