/*
 * Checks the shipped element content against the catalogue and tries it on a fighter. The fixture
 * loads the real assets through one database and instantiates them in a world of its own. The
 * first test walks the catalogue and, for each item, follows its setup to the preset, the pick-up
 * object and the burst of particles, comparing colours, sizes and components on the way. The
 * second test takes two shipped presets, initiates a layers controller with them and inspects the
 * resulting materials and slots.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include "app/game_asset_types.h"

#include "engine/anim/particle_system.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/instantiate.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "game/character/amount_driven.h"
#include "game/character/char_layer_slot.h"
#include "game/character/char_layers_controller.h"
#include "game/economy/items_stack.h"
#include "game/elements/elements_data_setup.h"
#include "game/look/particles_controller.h"
#include "game/pickups/element.h"

namespace game::testing {
namespace {

using engine::Color;

// The catalogue writes colours as "#RRGGBB"; the generated content rounds them to 3 places.
Color FromHex(const std::string& text) {
    // Channel 0, 1 or 2 starts at character 1, 3 or 5, after the "#". For "#FF8000" green is "80",
    // which is 128 in decimal, and 128 / 255 gives about 0.502.
    const auto channel = [&](int at) {
        return static_cast<float>(std::stoi(text.substr(1 + 2 * at, 2), nullptr, 16)) / 255.0f;
    };
    return {channel(0), channel(1), channel(2), 1.0f};
}

void ExpectColor(const Color& actual, const Color& expected) {
    // Rounding to 3 places moves a channel by at most 0.0005, so 0.002 lets it through, while one
    // step of a hex channel, about 0.0039, still fails. Alpha is not compared.
    EXPECT_NEAR(actual.r, expected.r, 0.002f);
    EXPECT_NEAR(actual.g, expected.g, 0.002f);
    EXPECT_NEAR(actual.b, expected.b, 0.002f);
}

// The colour property that carries an element's own colour in its layer pattern.
const char* PatternColor(ELayerType type) {
    return type == ELayerType::Light ? "_Layer_FirstColor_01" : "_LayerLit_Color_01";
}

class ElementContentTest : public ::testing::Test {
protected:
    // The database has to know the game's asset types before the first Load of one of them.
    ElementContentTest() { app::RegisterGameAssetTypes(database_); }

    const ElementsDataSetup& Library() {
        auto library = database_.Load<ElementsDataSetup>("elements/elements_data");
        EXPECT_TRUE(library.ok()) << library.error();
        // The member shares ownership of the library, so the returned reference stays good after
        // the local result is gone. If loading fails, an empty library takes its place and later
        // lookups simply find nothing.
        library_ = library.ok() ? library.value() : std::make_shared<ElementsDataSetup>();
        return *library_;
    }

    std::shared_ptr<const CharLayerPreset> PresetOf(EElement element) {
        std::shared_ptr<const ElementSetup> setup;
        // An element without a setup gives null, which the caller has to check before using the
        // preset.
        if (!Library().TryGetElementSetup(element, setup)) return nullptr;
        return setup->preset;
    }

    engine::GameObject& Make(const engine::assets::TemplateRef& reference) {
        auto asset = database_.Load(reference);
        EXPECT_TRUE(asset.ok()) << asset.error();
        // A missing asset gives an empty object instead of ending the test here; the callers'
        // checks for components then fail in the normal way.
        if (!asset.ok()) return world_.CreateObject("Missing " + reference.id);
        return engine::assets::Instantiate(world_, *asset.value(), nullptr,
                                           &database_.buildHooks());
    }

    // The layer drives an effect through its root, and every particle system in it emits by
    // the amount through a particles controller.
    void ExpectDrivenByTheLayer(const engine::assets::TemplateAsset& vfx) {
        engine::GameObject& effect =
            engine::assets::Instantiate(world_, vfx, nullptr, &database_.buildHooks());
        EXPECT_NE(effect.GetComponent<AmountDriven>(), nullptr) << effect.name();
        // Collects the systems that the controllers drive, then looks up every system found under
        // the effect. One that no controller lists would emit regardless of the layer's amount.
        std::set<const engine::anim::ParticleSystem*> driven;
        for (const auto* controller : effect.GetComponentsInChildren<ParticlesController>()) {
            EXPECT_TRUE(controller->isUseCustomSpace) << "the particles ride with the fighter";
            for (const auto& system : controller->particles) driven.insert(system.get());
        }
        for (const auto* system : effect.GetComponentsInChildren<engine::anim::ParticleSystem>()) {
            EXPECT_TRUE(driven.count(system))
                << effect.name() << "/" << system->gameObject().name();
        }
    }

    // Declared before the world, so it is destroyed after it, and the objects built from its
    // assets go first.
    engine::assets::AssetDatabase database_{{SHIPPED_ASSETS}};
    engine::World world_;
    std::shared_ptr<const ElementsDataSetup> library_;
};

TEST_F(ElementContentTest, EveryCatalogueElementHasItsSetupPresetAndPickUp) {
    auto catalogue = database_.Load<ItemsStack>("catalogue/elements");
    ASSERT_TRUE(catalogue.ok()) << catalogue.error();
    const auto items = catalogue.value()->AllItemsData();
    // Stops here if the count changes, so adding an element to the catalogue means updating this
    // number too.
    ASSERT_EQ(items.size(), 21u);
    const ElementsDataSetup& library = Library();
    EXPECT_EQ(library.setups.size(), items.size());

    // A set drops duplicates, so two elements that agree in all three numbers leave it smaller
    // than the catalogue, which the last check reports.
    std::set<std::tuple<int, int, int>> shapes;  // vertex count and size in hundredths
    for (const ItemData& item : items) {
        SCOPED_TRACE(item.id);
        std::shared_ptr<const ElementSetup> setup;
        // Asserts and does not merely expect, because the lines below use the setup without
        // testing for null.
        ASSERT_TRUE(library.TryGetElementSetup(item.elementType, setup));
        EXPECT_EQ(setup->elementAsset.id, item.templateId);
        EXPECT_EQ(setup->elementHudIcon, item.icon);
        ExpectColor(setup->hudColor, FromHex(item.color));

        ASSERT_NE(setup->preset, nullptr);
        const CharLayerPreset& preset = *setup->preset;
        ASSERT_NE(preset.characterMaterial, nullptr);
        // The property to read depends on the layer type, since the lit and the light patterns
        // keep their colour under different names.
        ExpectColor(preset.characterMaterial->GetColor(PatternColor(preset.layerType)),
                    FromHex(item.color));
        // Attached layers grow pieces in their own material; painted ones glow with effects.
        const bool isLit = preset.layerType == ELayerType::Lit;
        EXPECT_EQ(preset.slotsMaterial != nullptr, isLit);
        ASSERT_FALSE(preset.slots.empty());
        for (const CharLayerSlotSetup& slot : preset.slots) {
            // Lit layers must have object templates in every slot and the others must have none;
            // effects are optional for lit layers and required for the rest.
            EXPECT_EQ(slot.objectTemplates.empty(), !isLit);
            EXPECT_TRUE(isLit || !slot.vfxTemplates.empty()) << "a painted layer glows";
            for (const auto& vfx : slot.vfxTemplates) ExpectDrivenByTheLayer(*vfx);
        }

        engine::GameObject& pickUp = Make(setup->elementAsset);
        EXPECT_NE(pickUp.GetComponent<Element>(), nullptr);
        const auto* filter = pickUp.GetComponentInChildren<engine::render::MeshFilter>();
        ASSERT_NE(filter, nullptr);
        ASSERT_NE(filter->sharedMesh(), nullptr);
        const engine::render::Mesh& mesh = *filter->sharedMesh();
        // The mesh bounds are local, so they are moved into world space first; otherwise a scale
        // or offset in the template would not count in the limits below.
        const engine::render::Bounds bounds =
            mesh.bounds.Transformed(filter->transform().localToWorldMatrix());
        EXPECT_GE(bounds.min().y, 0.0f) << "above the road";
        EXPECT_LT(bounds.max().y, 1.5f) << "below the fighter's head";
        EXPECT_LT(bounds.size().x, 1.2f) << "narrower than half a lane";
        // Sizes are cut to whole hundredths, so a width of 0.537 counts as 53 and tiny differences
        // do not pass as a new shape.
        shapes.insert({mesh.vertexCount(), static_cast<int>(bounds.size().x * 100),
                       static_cast<int>(bounds.size().y * 100)});

        const engine::GameObject& burst = Make(setup->applyParticles);
        const auto* particles = burst.GetComponent<engine::anim::ParticleSystem>();
        ASSERT_NE(particles, nullptr);
        EXPECT_FALSE(particles->playOnAwake) << "played when the element is picked up";
    }
    EXPECT_EQ(shapes.size(), items.size()) << "every element has its own shape";
}

// A fighter wearing stone over fire: the body shows both patterns and the stone pieces carry
// the fire pattern too.
TEST_F(ElementContentTest, ShippedPresetsBuildLayersOnAFighter) {
    auto& skin = world_.CreateObject("Skin");
    auto& layers = skin.AddComponent<CharLayersController>();
    // Both slot lists get ten bound points under the skin, one list for each of the two layers, so
    // that the layers have places to put their pieces.
    for (auto* slots : {&layers.slotL01, &layers.slotL02}) {
        for (int i = 0; i < 10; ++i) {
            auto& point = world_.CreateObject("Slot", &skin.transform());
            point.AddComponent<CharLayerSlot>();
            slots->emplace_back().Bind(point);
        }
    }
    const auto stone = PresetOf(EElement::Stone);
    const auto fire = PresetOf(EElement::Fire);
    ASSERT_NE(stone, nullptr);
    ASSERT_NE(fire, nullptr);
    // The order matters: stone becomes layer 0 and fire layer 1, and the checks below rely on
    // those positions.
    layers.Initiate({stone, fire}, {1, 1});

    ASSERT_EQ(layers.Layers().size(), 2u);
    // Layer 0 is the stone one, so this also shows that its preset brings the Giant way of moving.
    EXPECT_EQ(layers.GetMoveState(0), ECharMoveState::Giant);
    const engine::render::Material& body = *layers.CharacterMaterial();
    // The two presets keep their colour under different properties, which is why one body material
    // can hold both patterns at once.
    const Color stoneColor = stone->characterMaterial->GetColor("_LayerLit_Color_01");
    const Color fireColor = fire->characterMaterial->GetColor("_Layer_FirstColor_01");
    ExpectColor(body.GetColor("_LayerLit_Color_01"), stoneColor);
    ExpectColor(body.GetColor("_Layer_FirstColor_01"), fireColor);
    EXPECT_GT(body.GetFloat("_LayerLit_Amount_01"), 0.5f);
    EXPECT_GT(body.GetFloat("_Layer_Amount_01"), 0.5f);

    const CharLayer& stoneLayer = layers.Layers()[0];
    ASSERT_NE(stoneLayer.slotsMaterial, nullptr);
    // The pieces have a material separate from the body's, so the fire colour has to be applied
    // there as well.
    ExpectColor(stoneLayer.slotsMaterial->GetColor("_Layer_FirstColor_01"), fireColor);
    for (const auto& slot : stoneLayer.slots) {
        // An empty slot ends the test here, before the two calls below would go through it.
        ASSERT_TRUE(slot);
        EXPECT_TRUE(slot->IsHasObjects());
        EXPECT_TRUE(slot->IsActive());
    }
    EXPECT_FALSE(layers.Layers()[1].particlesControllers().empty()) << "the fire glows";
}

}  // namespace
}  // namespace game::testing
