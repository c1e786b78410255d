/*
 * Checks how the flame and stone controllers turn one amount into material values, effect amounts
 * and object scales. Both pass the amount through a curve first, then measure the result against
 * ranges of their own, so the expected numbers follow from the curved value and not from the
 * input. Objects are built under an inactive root that is activated once all links are bound;
 * after that a test sets an amount, steps the world and reads the results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/character/amount_driven.h"
#include "game/character/char_flame_controller.h"
#include "game/character/char_stone_controller.h"
#include "tests/support/frame.h"

namespace game::testing {
namespace {

// Shows the curve through its keys: half the amount already shows 0.8.
const CharLayerCurve kCurve{{{0, 0}, {0.5f, 0.8f}, {1, 1}}};

struct RecordedAmount : AmountDriven {
    void SetAmount(float value) override { amount = value; }
    // Starts outside the range of real amounts, so a value that was never delivered cannot pass
    // for 0.
    float amount = -1;
};

engine::render::MeshRenderer& Renderer(engine::World& world, engine::Transform& parent) {
    auto& renderer =
        world.CreateObject("Mesh", &parent).AddComponent<engine::render::MeshRenderer>();
    // Gives each renderer a material of its own, so painting one cannot make another look painted.
    renderer.SetSharedMaterial(std::make_shared<engine::render::Material>("Character"));
    return renderer;
}

class CharFlameControllerTest : public ::testing::Test {
protected:
    CharFlameControllerTest() {
        auto& root = world_.CreateObject("Coals");
        // Kept inactive while links, curve and ranges are filled in, so that activation at the end
        // of the constructor finds them complete.
        root.SetActive(false);
        flame_ = &root.AddComponent<CharFlameController>();
        flame_->amountCurve = kCurve;
        flame_->minStoneColor = {0, 0, 0, 1};
        flame_->maxStoneColor = {1, 0.5f, 0, 1};
        flame_->stoneColorRange = {0.5f, 1};
        for (int i = 0; i < 2; ++i) {
            renderers_.push_back(&Renderer(world_, root.transform()));
            flame_->renderers.emplace_back().Bind(renderers_.back()->gameObject());
        }
        vfx_ = &world_.CreateObject("Aura", &root.transform());
        // The recorder sits on a child of the linked effect object and is not bound itself, so the
        // controller has to look below the link to drive it.
        glow_ = &world_.CreateObject("Glow", &vfx_->transform()).AddComponent<RecordedAmount>();
        flame_->vfxs.emplace_back().Bind(*vfx_);
        root.SetActive(true);
    }

    engine::World world_;
    CharFlameController* flame_ = nullptr;
    std::vector<engine::render::MeshRenderer*> renderers_;
    engine::GameObject* vfx_ = nullptr;
    RecordedAmount* glow_ = nullptr;
};

TEST_F(CharFlameControllerTest, TheAmountPaintsFireHeatsStoneAndDrivesTheEffects) {
    // An amount of 0.25 lies halfway to the curve's key at 0.5 and shows 0.4, which is below the
    // colour range of 0.5 to 1, so the heat is held at 0. An amount of 0.5 shows 0.8, and (0.8 -
    // 0.5) / 0.5 gives a heat of 0.6.
    const struct {
        float amount;
        float shown;
        float heat;  // red of the stone colour: where the shown amount lies in the colour range
    } cases[] = {{0, 0, 0}, {0.25f, 0.4f, 0}, {0.5f, 0.8f, 0.6f}, {1, 1, 1}};
    for (const auto& c : cases) {
        flame_->SetAmount(c.amount);
        world_.Step(kFrame);
        for (auto* renderer : renderers_) {
            const engine::render::Material& material = *renderer->material();
            EXPECT_NEAR(material.GetFloat("_Layer_Amount_01"), c.shown, 1e-5f) << c.amount;
            const engine::Color stone = material.GetColor("_StoneCol02");
            EXPECT_NEAR(stone.r, c.heat, 1e-5f) << c.amount;
            // The hottest colour has green at 0.5, so green runs at half the heat.
            EXPECT_NEAR(stone.g, c.heat * 0.5f, 1e-5f) << c.amount;
        }
        EXPECT_NEAR(glow_->amount, c.shown, 1e-5f) << c.amount;
    }
}

TEST_F(CharFlameControllerTest, TheFireEffectsSwitchOffAndOn) {
    flame_->SetFireVfxEnable(false);
    EXPECT_FALSE(vfx_->activeSelf());
    flame_->SetFireVfxEnable(true);
    EXPECT_TRUE(vfx_->activeSelf());
}

TEST(CharStoneControllerTest, TheAmountSpreadsThePatternAndGrowsEachObjectInItsRange) {
    engine::World world;
    auto& root = world.CreateObject("Crust");
    root.SetActive(false);
    auto& stone = root.AddComponent<CharStoneController>();
    stone.amountCurve = kCurve;
    stone.range = {0.2f, 1};
    auto& renderer = Renderer(world, root.transform());
    stone.renderers.emplace_back().Bind(renderer.gameObject());
    std::vector<engine::GameObject*> plates;
    // The two ranges meet at 0.5, so the second plate starts to grow just as the first reaches
    // full size.
    for (const engine::Vector2& range : {engine::Vector2{0, 0.5f}, engine::Vector2{0.5f, 1}}) {
        plates.push_back(&world.CreateObject("Plate", &root.transform()));
        auto& grown = stone.objects.emplace_back();
        grown.object.Bind(*plates.back());
        grown.range = range;
    }
    root.SetActive(true);

    // An amount of 0.125 shows 0.2: the pattern range only begins there, so the pattern is 0,
    // while the first plate is at 0.2 / 0.5 = 0.4. An amount of 0.5 shows 0.8: the pattern is (0.8
    // - 0.2) / 0.8 = 0.75, the first plate is held at 1, and the second is at (0.8 - 0.5) / 0.5 =
    // 0.6.
    const struct {
        float amount;
        float pattern;
        float first;
        float second;
    } cases[] = {{0, 0, 0, 0}, {0.125f, 0, 0.4f, 0}, {0.5f, 0.75f, 1, 0.6f}, {1, 1, 1, 1}};
    for (const auto& c : cases) {
        stone.SetAmount(c.amount);
        world.Step(kFrame);
        EXPECT_NEAR(renderer.material()->GetFloat("_LayerLit_Amount_01"), c.pattern, 1e-5f)
            << c.amount;
        EXPECT_NEAR(plates[0]->transform().localScale().x, c.first, 1e-5f) << c.amount;
        EXPECT_NEAR(plates[1]->transform().localScale().y, c.second, 1e-5f) << c.amount;
    }
}

}  // namespace
}  // namespace game::testing
