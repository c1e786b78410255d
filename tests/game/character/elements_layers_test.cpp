/*
 * Checks how picked-up elements fill and drain a fighter's two layers, and what follows from that:
 * adrenalin, the elements event, haptic pulses, the movement state and the worn look. A pick-up
 * names its point by index into kPoints, which the fixture hands to CharElements as the level's
 * points. Apply feeds pick-ups in order, and the order matters because the two layers share one
 * maximum. The movement and look cases call WearSkin before they apply anything.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/haptics.h"
#include "game/character/char_elements.h"
#include "game/character/char_layers_controller.h"
#include "game/character/char_visual_manager.h"
#include "game/character/character.h"
#include "game/character/hero_controller.h"
#include "game/core/game_event_manager.h"
#include "game/elements/char_layer_preset.h"

namespace game::testing {
namespace {

// With a maximum of 100 the amounts below read as percentages of a full layer.
constexpr float kMax = 100;

// Points of a level: three wanted (layer 1, layer 2, either) and three wrong.
const std::vector<ElementSpawnerSetupData> kPoints = {
    {EElement::Fire, true, 1},  {EElement::Stone, true, 2},  {EElement::Ice, true, 0},
    {EElement::Void, false, 0}, {EElement::Light, false, 1}, {EElement::Death, false, 2}};
// Indices into kPoints, so both lists must keep the same order. The fixed int type lets a case
// cast -1 or 6, just outside the six points, without undefined behaviour.
enum Point : int { kWanted1, kWanted2, kWanted0, kWrong0, kWrong1, kWrong2 };

struct PickUp {
    Point point;
    float amount;
};

class ElementsLayersTest : public ::testing::Test {
protected:
    ElementsLayersTest() {
        auto& fighter = world_.CreateObject("Fighter");
        character_ = &fighter.AddComponent<Character>();
        elements_ = &fighter.AddComponent<CharElements>();
        elements_->maxElements = kMax;
        elements_->SetLevelElements(kPoints);
        world_.Step(1.0f / 60.0f);
    }

    // A skin whose first layer flies and second layer runs as a giant, worn as the fighters
    // wear theirs: through the visual manager.
    HeroController& WearSkin() {
        auto& skin = world_.CreateObject("Skin", &character_->transform());
        skin.AddComponent<CharVisualManager>();
        auto& layers = skin.AddComponent<CharLayersController>();
        auto& look = skin.AddComponent<HeroController>();
        look.charLayersController.Bind(skin);
        auto fly = std::make_shared<CharLayerPreset>();
        fly->moveState = ECharMoveState::Fly;
        auto giant = std::make_shared<CharLayerPreset>();
        giant->layerType = ELayerType::Lit;
        giant->moveState = ECharMoveState::Giant;
        // The order counts: the first preset answers to layer 1 and the second to layer 2. Both
        // start empty.
        layers.Initiate({fly, giant}, {0, 0});
        return look;
    }

    void Apply(const std::vector<PickUp>& pickUps) {
        for (const PickUp& pickUp : pickUps) elements_->ApplyElement(pickUp.point, pickUp.amount);
    }

    engine::World world_;
    Character* character_ = nullptr;
    CharElements* elements_ = nullptr;
};

TEST_F(ElementsLayersTest, PickUpsFillAndDrainTheLayers) {
    // The layers together hold at most 100, and the latest pick-up wins: after 60 and 60 the first
    // is cut to 100 - 60 = 40. A wrong element of either layer takes half from each, so 40 turns
    // 30 and 10 into 10 and 0. A wrong element of one layer passes on what that layer cannot
    // cover: 30 against 20 and 50 empties the first and takes 10 from the second.
    const struct {
        std::vector<PickUp> pickUps;
        float element01, element02;
    } cases[] = {
        // A full first layer pushes the second one back.
        {{{kWanted2, 50}, {kWanted1, kMax}}, 100, 0},
        {{{kWanted1, 20}, {kWanted2, 40}, {kWanted1, 30}}, 50, 40},
        {{{kWanted1, 60}, {kWanted2, 60}}, 40, 60},
        // Either layer: half to each, each only up to half full.
        {{{kWanted0, 120}}, 50, 50},
        {{{kWanted1, 45}, {kWanted2, 10}, {kWanted0, 20}}, 50, 20},
        {{{kWanted1, 30}, {kWanted2, 10}, {kWrong0, 40}}, 10, 0},
        // A wrong element of a layer drains it first, then the other one.
        {{{kWanted1, 20}, {kWanted2, 50}, {kWrong1, 30}}, 0, 40},
        {{{kWanted1, 20}, {kWanted2, 50}, {kWrong2, 10}}, 20, 40},
        {{{kWanted1, 20}, {kWrong2, 50}}, 0, 0},
        // A point the level does not have changes nothing.
        {{{kWanted1, 20}, {static_cast<Point>(-1), 50}, {static_cast<Point>(6), 50}}, 20, 0},
    };
    // A new fighter for each case, so that no amount carries over from the one before.
    for (const auto& c : cases) {
        auto& fighter = world_.CreateObject("Fighter");
        character_ = &fighter.AddComponent<Character>();
        elements_ = &fighter.AddComponent<CharElements>();
        elements_->maxElements = kMax;
        elements_->SetLevelElements(kPoints);
        Apply(c.pickUps);
        EXPECT_FLOAT_EQ(elements_->Element01() * kMax, c.element01) << c.pickUps.size();
        EXPECT_FLOAT_EQ(elements_->Element02() * kMax, c.element02) << c.pickUps.size();
        EXPECT_FLOAT_EQ(character_->Adrenalin(), (c.element01 + c.element02) / kMax);
        // The event keeps the last pair it was raised with, as fractions of the maximum, so it can
        // be read without subscribing.
        const auto [fire, stone] = GameEventManager::Instance().PlayerElementsUpdated.current();
        EXPECT_FLOAT_EQ(fire, c.element01 / kMax);
        EXPECT_FLOAT_EQ(stone, c.element02 / kMax);
    }
}

TEST_F(ElementsLayersTest, WantedPulsesLightlyWrongMediumObstaclesHeavily) {
    auto& haptics = engine::Haptics::Device();
    // The device is shared by the whole process, so pulses from earlier tests have to be cleared
    // before counting.
    haptics.ResetCounts();
    Apply({{kWanted1, 10}, {kWrong0, 4}, {kWrong1, 2}});
    elements_->ApplyDamageFromObstacle(10);
    EXPECT_EQ(haptics.pulseCount(engine::ImpactStyle::Light), 1);
    EXPECT_EQ(haptics.pulseCount(engine::ImpactStyle::Medium), 2);
    EXPECT_EQ(haptics.pulseCount(engine::ImpactStyle::Heavy), 1);
    // The wrong element of either layer and the obstacle each split their amount in half. The
    // second layer is empty, and its half is not charged to the first.
    EXPECT_FLOAT_EQ(elements_->Element01() * kMax, 1);  // 10 - 2 - 2 - 5
}

TEST_F(ElementsLayersTest, OnlyALayerAboveNinetyPercentChangesTheMove) {
    WearSkin();
    const struct {
        std::vector<PickUp> pickUps;
        ECharMoveState moveState;
        ECharState state;
    } cases[] = {
        {{{kWanted1, 90}}, ECharMoveState::Base, ECharState::Run},
        {{{kWanted1, 91}}, ECharMoveState::Fly, ECharState::Fly},
        {{{kWanted2, 95}}, ECharMoveState::Giant, ECharState::GiantRun},
        {{{kWanted1, 95}, {kWrong1, 10}}, ECharMoveState::Base, ECharState::Run},
    };
    for (const auto& c : cases) {
        // Damage is halved between the layers, so it takes twice the maximum to empty a full one.
        // This clears what the case before left behind.
        elements_->ApplyDamageFromObstacle(2 * kMax);
        Apply(c.pickUps);
        EXPECT_EQ(elements_->CurrentMoveState(), c.moveState) << c.pickUps.size();
        EXPECT_EQ(character_->CurrentState(), c.state) << c.pickUps.size();
    }
}

// The look eases towards what the pick-ups gave, each layer to its own fraction.
TEST_F(ElementsLayersTest, PickedAmountsReachTheWornLook) {
    HeroController& look = WearSkin();
    Apply({{kWanted1, 40}, {kWanted2, 25}});
    // Four seconds of frames, enough for the eased values to settle within the tolerance.
    for (int frame = 0; frame < 240; ++frame) world_.Step(1.0f / 60.0f);
    EXPECT_NEAR(look.CurrentLayer01(), 0.4f, 1e-3f);
    EXPECT_NEAR(look.CurrentLayer02(), 0.25f, 1e-3f);
}

}  // namespace
}  // namespace game::testing
