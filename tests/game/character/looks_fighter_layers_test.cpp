#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_asset_types.h"
#include "engine/anim/particle_system.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/template_asset.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_renderer.h"
#include "game/character/amount_driven.h"
#include "game/character/char_elements.h"
#include "game/character/char_layer_slot.h"
#include "game/character/char_layers_controller.h"
#include "game/character/hero_controller.h"
#include "game/character/skins_data_setup.h"
#include "game/elements/elements_library.h"
#include "game/road/vfx_layer.h"
#include "game/scenes/game_content.h"
#include "tests/game/elements/generator_fixture.h"

namespace game::testing {
namespace {

// The shipped fighters in a scene with the shipped elements library, as a level holds them.
class LooksTest : public GeneratorTest {
protected:
    ~LooksTest() override { GameContent::Install(nullptr); }

    void InstallContent() {
        GameContentSettings settings;
        settings.assetsRoot = SHIPPED_ASSETS;
        GameContent::Install(std::make_unique<GameContent>(*world_, settings));
        app::RegisterGameAssetTypes(GameContent::Installed()->database());
    }

    void MakeLibrary() {
        engine::GameObject& libraries = world_->CreateObject("Libraries");
        libraries.SetActive(false);
        auto& library = libraries.AddComponent<ElementsLibrary>();
        library.elementsDataSetup.id = "elements/elements_data";
        libraries.SetActive(true);
        ASSERT_NE(library.ElementsData(), nullptr);
    }

    engine::GameObject& MakeFighter(const std::string& id, engine::Transform* parent = nullptr) {
        engine::assets::AssetDatabase& database = GameContent::Installed()->database();
        auto fighter = database.Load<engine::assets::TemplateAsset>(id);
        EXPECT_TRUE(fighter.ok()) << fighter.error();
        if (!fighter.ok()) return world_->CreateObject("Missing " + id);
        return engine::assets::Instantiate(*world_, *fighter.value(), parent,
                                           &database.buildHooks());
    }

    // Every shipped skin's template, in the skins list's order.
    static std::vector<std::string> SkinTemplates() {
        auto skins = GameContent::Installed()->database().Load<SkinsDataSetup>("skins/skins_data");
        EXPECT_TRUE(skins.ok()) << skins.error();
        std::vector<std::string> ids;
        if (skins.ok()) {
            for (const SkinSetup& skin : skins.value()->skins) ids.push_back(skin.skinTemplate.id);
        }
        return ids;
    }

    static std::vector<CharLayerSlot*> Slots(const CharLayer& layer) {
        std::vector<CharLayerSlot*> slots;
        for (const auto& slot : layer.slots) slots.push_back(slot.Get());
        return slots;
    }
};

// Stone is attached pieces, fire a painted pattern: each skin shows both at once.
TEST_F(LooksTest, EveryShippedSkinWearsAnAttachedAndAPaintedLayer) {
    InstallContent();
    MakeLibrary();
    const std::vector<std::string> skins = SkinTemplates();
    EXPECT_EQ(skins.size(), 23u);
    for (const std::string& id : skins) {
        SCOPED_TRACE(id);
        engine::GameObject& fighter = MakeFighter(id);
        auto* look = fighter.GetComponentInChildren<HeroController>();
        auto* layers = fighter.GetComponentInChildren<CharLayersController>();
        ASSERT_NE(look, nullptr);
        ASSERT_NE(layers, nullptr);
        look->Initiate({EElement::Stone, EElement::Fire}, {1, 1});

        ASSERT_EQ(layers->Layers().size(), 2u);
        const auto* body = fighter.GetComponentInChildren<engine::render::ModelRenderer>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->sharedMaterial(), layers->CharacterMaterial()) << "the body wears it";
        const engine::render::Material& material = *layers->CharacterMaterial();
        EXPECT_GT(material.GetFloat("_LayerLit_Amount_01"), 0.9f);
        EXPECT_GT(material.GetFloat("_Layer_Amount_01"), 0.9f);

        const std::vector<CharLayerSlot*> stone = Slots(layers->Layers()[0]);
        ASSERT_EQ(stone.size(), 10u) << "an attached preset fills ten slots";
        for (const CharLayerSlot* slot : stone) {
            ASSERT_NE(slot, nullptr);
            EXPECT_TRUE(slot->IsHasObjects());
            EXPECT_TRUE(slot->IsActive());
            // Around the body: within its reach of the fighter's axis, between knees and crown.
            const engine::Vector3 at =
                slot->transform().position() - fighter.transform().position();
            EXPECT_LT(engine::math::Magnitude(engine::Vector3(at.x, 0, at.z)), 0.35f);
            EXPECT_GT(at.y, 0.5f);
            EXPECT_LT(at.y, 2.0f);
        }
        const auto& glow = layers->Layers()[1].particlesControllers();
        ASSERT_FALSE(glow.empty());
        // The look eases in from nothing; once it has, the effects glow in full.
        for (int frame = 0; frame < 300; ++frame) world_->Step(1.0f / 60.0f);
        for (const auto& effect : glow) {
            ASSERT_TRUE(effect);
            const auto systems =
                effect->gameObject().GetComponentsInChildren<engine::anim::ParticleSystem>();
            ASSERT_FALSE(systems.empty());
            for (const auto* system : systems) {
                EXPECT_TRUE(system->isPlaying());
                EXPECT_NEAR(system->rateOverTimeMultiplier, 1, 1e-3f) << "a full layer glows fully";
            }
        }
    }
}

// The fire's coals grow in one after another, heat up and let the aura rise as the layer
// fills; the stone grows its crust alongside.
TEST_F(LooksTest, TheLayerEffectsFollowTheShownAmount) {
    InstallContent();
    MakeLibrary();
    engine::GameObject& skin = MakeFighter("templates/skins/hero");
    auto* look = skin.GetComponent<HeroController>();
    auto* layers = skin.GetComponent<CharLayersController>();
    ASSERT_NE(look, nullptr);
    look->Initiate({EElement::Fire, EElement::Stone}, {0, 0});
    ASSERT_EQ(layers->Layers().size(), 2u);
    const auto& fire = layers->Layers()[0].particlesControllers();
    const auto& stone = layers->Layers()[1].particlesControllers();
    ASSERT_EQ(fire.size(), 2u) << "coals on two slots";
    ASSERT_EQ(stone.size(), 2u) << "crust on two slots";

    // Fire shows its effects from 0.4 of the layer on, stone from the start (through its curve).
    const struct {
        float amount;
        float aura;          // emission of the fire's aura
        int fireCoals;       // of four per slot, grown to full size
        float stonePattern;  // the crust's stone pattern
    } cases[] = {{0, 0, 0, 0}, {0.7f, 0.5f, 2, 0.8125f}, {1, 1, 4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        look->SetFlame(c.amount);
        look->SetStone(c.amount);
        for (int frame = 0; frame < 300; ++frame) world_->Step(1.0f / 60.0f);
        for (const auto& effect : fire) {
            ASSERT_TRUE(effect);
            const auto* aura =
                effect->gameObject().GetComponentInChildren<engine::anim::ParticleSystem>();
            ASSERT_NE(aura, nullptr);
            EXPECT_NEAR(aura->rateOverTimeMultiplier, c.aura, 2e-3f);
            int grown = 0;
            for (const auto* coal :
                 effect->gameObject().GetComponentsInChildren<engine::render::MeshRenderer>()) {
                grown += coal->transform().localScale().x > 0.999f;
                EXPECT_NEAR(coal->sharedMaterial()->GetFloat("_Layer_Amount_01"), c.aura, 2e-3f);
            }
            EXPECT_EQ(grown, c.fireCoals);
        }
        for (const auto& effect : stone) {
            ASSERT_TRUE(effect);
            for (const auto* plate :
                 effect->gameObject().GetComponentsInChildren<engine::render::MeshRenderer>()) {
                EXPECT_NEAR(plate->sharedMaterial()->GetFloat("_LayerLit_Amount_01"),
                            c.stonePattern, 2e-3f);
            }
        }
    }
}

// The player spawned into a level of two wanted points and two empty ones picks up both
// wanted elements: the layers grow in on its body, and each pick-up's burst plays on it.
TEST_F(LooksTest, ThePlayerShowsBothPickedElementsAndTheirBursts) {
    owned_ = {kStone, kFire};
    ElementGenerator& generator = Restart("TNTN");
    InstallContent();
    // The effects layer's root wakes after the library's, as in the level scenes.
    engine::GameObject& effects = world_->CreateObject("VFX Layer");
    effects.SetActive(false);
    VFXLayer& layer = effects.AddComponent<VFXLayer>();
    MakeLibrary();
    effects.SetActive(true);

    engine::GameObject& player = MakeFighter("characters/player");
    MakeFighter("templates/skins/hero", player.transform().Find("Body"));
    auto* elements = player.GetComponent<CharElements>();
    auto* look = player.GetComponentInChildren<HeroController>();
    auto* layers = player.GetComponentInChildren<CharLayersController>();
    ASSERT_NE(elements, nullptr);
    ASSERT_NE(look, nullptr);
    // What the spawn hands the fighter's looks: the wanted elements, attached layer first.
    const std::vector<EElement> wanted =
        generator.GetElementsOrderedByLayer(generator.TargetElements());
    ASSERT_EQ(wanted, (std::vector<EElement>{kStone, kFire}));
    look->Initiate(wanted, {0, 0});
    layer.Initiate(player.transform());
    world_->Step(1.0f / 60.0f);  // the fighter takes the level's points

    const auto points = elements->LevelElements();
    ASSERT_EQ(points.size(), 4u);
    for (int index : {0, 2}) {
        ASSERT_TRUE(points[index].isTarget);
        elements->ApplyElement(index, elements->maxElements * 0.5f);
        layer.PlayElementParticles(index);
    }
    const auto& bursts = layer.elementsParticles();
    ASSERT_EQ(bursts.size(), points.size());
    for (int index : {0, 2}) {
        ASSERT_TRUE(bursts[index]);
        EXPECT_TRUE(bursts[index]->isPlaying()) << index;
        EXPECT_TRUE(bursts[index]->transform().IsChildOf(layer.transform()));
    }
    EXPECT_FALSE(bursts[1]) << "a point without an element has no burst";
    for (int frame = 0; frame < 180; ++frame) world_->Step(1.0f / 60.0f);

    EXPECT_NEAR(look->CurrentLayer01(), 0.5f, 0.01f);
    EXPECT_NEAR(look->CurrentLayer02(), 0.5f, 0.01f);
    const engine::render::Material& body = *layers->CharacterMaterial();
    EXPECT_GT(body.GetFloat("_LayerLit_Amount_01"), 0.3f);
    EXPECT_GT(body.GetFloat("_Layer_Amount_01"), 0.3f);
    int shownPieces = 0;
    for (const CharLayerSlot* slot : Slots(layers->Layers()[0])) shownPieces += slot->IsActive();
    EXPECT_GT(shownPieces, 2);
    EXPECT_LT(shownPieces, 10) << "half a layer shows only some of its pieces";
}

}  // namespace
}  // namespace game::testing
