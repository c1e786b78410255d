/*
 * Checks what CharVisualManager remembers of a fighter's look, and that new layer amounts reach
 * the look being worn. The values are read back right after Initiate without waiting for its task,
 * so they must be stored before the call returns.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "game/character/char_visual_manager.h"
#include "game/character/hero_controller.h"
#include "tests/support/frame.h"

namespace game::testing {
namespace {

class CharVisualManagerTest : public ::testing::Test {
protected:
    CharVisualManagerTest() {
        auto& body = world_.CreateObject("Body");
        visuals_ = &body.AddComponent<CharVisualManager>();
        look_ = &world_.CreateObject("Skin", &body.transform()).AddComponent<HeroController>();
    }

    engine::World world_;
    CharVisualManager* visuals_ = nullptr;
    HeroController* look_ = nullptr;
};

// The layers a later skin starts with are the last ones set, as far as the fighter has layers.
TEST_F(CharVisualManagerTest, SetElementsKeepsTheLayersAndMovesTheWornLook) {
    const struct {
        std::vector<float> initial;
        std::vector<float> kept;
    } cases[] = {{{}, {}}, {{0.1f}, {0.3f}}, {{0.1f, 0.2f}, {0.3f, 0.6f}}};
    // The number of initial amounts decides how many are kept: with one layer 0.3 stays and 0.6 is
    // dropped. The worn look is moved to both amounts in all three cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.initial.size());
        visuals_->Initiate(ESkin::Hero, {EElement::Fire, EElement::Stone}, c.initial, "");
        visuals_->SetElements(0.3f, 0.6f);
        EXPECT_EQ(visuals_->Amounts(), c.kept);
        // The look need not jump to the new amounts; it has 240 frames to come within 0.001 of
        // them.
        for (int frame = 0; frame < 240; ++frame) world_.Step(kFrame);
        EXPECT_NEAR(look_->CurrentLayer01(), 0.3f, 1e-3f);
        EXPECT_NEAR(look_->CurrentLayer02(), 0.6f, 1e-3f);
    }
}

TEST_F(CharVisualManagerTest, InitiateAndHatsAreRememberedForTheSkinToCome) {
    visuals_->Initiate(ESkin::Hero, {EElement::Ice, EElement::Void}, {1, 0.5f}, "wear_hat_none");
    EXPECT_EQ(visuals_->Elements(), (std::vector<EElement>{EElement::Ice, EElement::Void}));
    EXPECT_EQ(visuals_->Amounts(), (std::vector<float>{1, 0.5f}));
    EXPECT_EQ(visuals_->CurrentHat(), "wear_hat_none");
    // The hat is replaced without another Initiate, and again the new name must be there at once.
    visuals_->EquipHat("wear_hat_cap");
    EXPECT_EQ(visuals_->CurrentHat(), "wear_hat_cap");
    EXPECT_EQ(visuals_->GetMoveState(0), ECharMoveState::Base) << "a look without layers";
}

}  // namespace
}  // namespace game::testing
