#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/ui/hud_manager.h"
#include "game/ui/hud_screen.h"
#include "game/ui/level_start_screen.h"
#include "hud_fixture.h"

namespace game::testing {
namespace {

using HudType = HudManager::EHudType;

// The index among its parent's children of the child of that name; -1 without one.
int ChildIndex(const engine::Transform& parent, const std::string& name) {
    for (int i = 0; i < parent.childCount(); ++i) {
        if (parent.GetChild(i)->gameObject().name() == name) return i;
    }
    return -1;
}

struct BackedPart {
    const char* backing;
    const char* part;
    bool onStartScreen;  // else on the HUD of the run
    HudType group;       // All: not in a group of its own
};

class HudBackingTest : public HudTest, public ::testing::WithParamInterface<BackedPart> {
protected:
    ~HudBackingTest() override { HudManager::ResetBlocks(); }
};

// The dark panels that sit straight on the level have a light rim behind them, wider than they
// are on every side, drawn first, and gone whenever the part is hidden with its group.
TEST_P(HudBackingTest, ADarkPartSitsOnALightRimThatHidesWithIt) {
    const BackedPart& c = GetParam();
    StartHud();
    if (c.onStartScreen) {
        ShowStartScreen();
    } else {
        Panels().ShowScreen<HudScreen>(0.0f);
        Frame();
    }
    auto* backing = Find<engine::ui::RectTransform>(c.backing);
    ASSERT_NE(backing, nullptr);
    const engine::Transform& parent = *backing->transform().parent();
    const int partIndex = ChildIndex(parent, c.part);
    ASSERT_GE(partIndex, 0) << c.part << " beside " << c.backing;
    auto* part = parent.GetChild(partIndex)->gameObject().GetComponent<engine::ui::RectTransform>();
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(backing->gameObject().activeInHierarchy());
    EXPECT_LT(ChildIndex(parent, c.backing), partIndex);
    EXPECT_EQ(backing->anchoredPosition(), part->anchoredPosition());
    EXPECT_GT(backing->sizeDelta().x, part->sizeDelta().x);
    EXPECT_GT(backing->sizeDelta().y, part->sizeDelta().y);
    const auto* image = backing->gameObject().GetComponent<engine::ui::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_GT(std::min({image->color.r, image->color.g, image->color.b}), 0.9f);
    EXPECT_FALSE(image->raycastTarget());  // taps go to the part, not its rim

    if (c.group == HudType::All) return;
    HudManager::SetActive(c.group, false);
    EXPECT_FALSE(part->gameObject().activeInHierarchy());
    EXPECT_FALSE(backing->gameObject().activeInHierarchy());
    HudManager::SetActive(c.group, true);
    EXPECT_TRUE(backing->gameObject().activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(
    Parts, HudBackingTest,
    ::testing::Values(BackedPart{"SettingsBacking", hud_buttons::kSettings, true, HudType::Menu},
                      BackedPart{"RestartBacking", hud_buttons::kLevelRestart, false,
                                 HudType::GamePlay},
                      BackedPart{"TrackBacking", "Track", false, HudType::All}),
    [](const ::testing::TestParamInfo<BackedPart>& param) {
        return std::string(param.param.backing);
    });

}  // namespace
}  // namespace game::testing
