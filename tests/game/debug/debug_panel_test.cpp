#include "game/debug/debug_panel.h"

#include <gtest/gtest.h>

#include "booted_panel.h"
#include "engine/core/input_buttons.h"
#include "game/debug/debug_button_names.h"

namespace game::testing {
namespace {

using DebugPanelTest = BootedPanelTest;

// Closed, the panel shows and offers nothing; its button (F1 in the window) opens it and closes
// it again.
TEST_F(DebugPanelTest, ItsButtonOpensAndClosesThePanel) {
    ASSERT_TRUE(PlayUntilLevelShown());
    engine::ui::Pointer finger(World(), 1);
    EXPECT_FALSE(Panel().isOpen());
    EXPECT_FALSE(finger.FindClickPoint(debug_buttons::kNextLevel).ok());
    for (const bool open : {true, false, true}) {
        World().input().SetButton(engine::buttons::kDebugPanel, true);
        Frame();
        World().input().SetButton(engine::buttons::kDebugPanel, false);
        Frame();
        EXPECT_EQ(Panel().isOpen(), open);
        EXPECT_EQ(finger.FindClickPoint(debug_buttons::kNextLevel).ok(), open);
    }
}

}  // namespace
}  // namespace game::testing
