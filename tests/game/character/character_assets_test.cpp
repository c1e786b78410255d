#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "app/game_asset_types.h"
#include "engine/anim/armature.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/template_asset.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/model_renderer.h"
#include "engine/render/render_scene.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/character/char_armature_setup.h"
#include "game/character/char_setup.h"
#include "game/character/fighter_rig.h"
#include "game/character/skins_data_setup.h"
#include "game/character/wear_hat_data_setup.h"
#include "tests/game/shipped_content.h"

namespace game::testing {
namespace {

class CharacterAssetsTest : public ::testing::Test {
protected:
    CharacterAssetsTest() { app::RegisterGameAssetTypes(database_); }
    engine::assets::AssetDatabase database_{{SHIPPED_ASSETS}};
};

TEST_F(CharacterAssetsTest, ShippedFightersAndSetupsLoad) {
    for (const char* id : {"characters/player", "characters/boss"}) {
        auto loaded = database_.Validate(id);
        EXPECT_TRUE(loaded.ok()) << loaded.error();
    }
    auto player = database_.Load<CharSetup>("characters/player_setup");
    ASSERT_TRUE(player.ok()) << player.error();
    EXPECT_NE(dynamic_cast<const CharPlayerSetup*>(player.value().get()), nullptr);
    auto boss = database_.Load<CharSetup>("characters/boss_setup");
    ASSERT_TRUE(boss.ok()) << boss.error();
    EXPECT_EQ(dynamic_cast<const CharPlayerSetup*>(boss.value().get()), nullptr);
    // Without upgrades in the scene the player's variant keeps its authored numbers.
    EXPECT_FLOAT_EQ(player.value()->CombatData().health, 100);
}

// The armature setup's fields are the rig's bones: a fighter built on the shipped humanoid fills
// every one of them by name.
TEST_F(CharacterAssetsTest, TheShippedHumanoidHasTheArmatureSetupsBonesInOrder) {
    auto rig = database_.Load<engine::anim::Armature>("rig/humanoid");
    ASSERT_TRUE(rig.ok()) << rig.error();
    ASSERT_EQ(rig.value()->boneCount(), CharArmatureSetup::kBoneCount);
    for (int i = 0; i < CharArmatureSetup::kBoneCount; ++i) {
        EXPECT_EQ(rig.value()->bones()[i].name, CharArmatureSetup::kBoneNames[i]);
    }
}

// What a placed skin draws: its model's triangles, and how many blocky parts stand in.
struct Drawn {
    int modelTriangles = 0;
    int blockyParts = 0;
};

Drawn Draw(engine::World& world) {
    auto& camera = world.CreateObject("Camera").AddComponent<engine::render::Camera>();
    camera.transform().SetPosition({0, 1, -6});
    world.Step(0.02f);
    Drawn drawn;
    const engine::render::RenderFrame frame = engine::render::RenderScene(world).Gather(720, 1280);
    for (const auto& item : frame.views.at(0).draws) {
        if (dynamic_cast<const engine::render::ModelRenderer*>(item.renderer) != nullptr) {
            drawn.modelTriangles += item.mesh->submesh(item.submesh).indexCount / 3;
        } else if (dynamic_cast<const engine::render::SkinnedMeshRenderer*>(item.renderer)) {
            ++drawn.blockyParts;
        }
    }
    return drawn;
}

// A fighter's look is its skin: each shipped skin draws a model of its own, posed on its rig,
// and no blocky body.
TEST_F(CharacterAssetsTest, EachShippedSkinDrawsItsOwnModel) {
    std::set<int> triangleCounts;
    for (const char* id :
         {"templates/skins/hero", "templates/skins/shark", "templates/skins/reddemon"}) {
        SCOPED_TRACE(id);
        engine::World world;
        ShippedContent content(world);
        ASSERT_TRUE(content.Place(id));
        const Drawn drawn = Draw(world);
        EXPECT_GT(drawn.modelTriangles, 500);
        EXPECT_EQ(drawn.blockyParts, 0);
        triangleCounts.insert(drawn.modelTriangles);
    }
    EXPECT_EQ(triangleCounts.size(), 3u) << "three different models";
}

// A skin whose model does not load still shows a fighter: the blocky body, with one warning.
TEST_F(CharacterAssetsTest, ASkinWhoseModelDidNotLoadDrawsTheBlockyBody) {
    engine::World world;
    ShippedContent content(world);
    engine::LogCapture log;
    engine::GameObject& skin = world.CreateObject("Skin");
    skin.SetActive(false);  // it wakes once its model's object is there
    skin.AddComponent<CharArmatureSetup>();
    skin.AddComponent<FighterRig>().armature.id = "rig/humanoid";
    skin.AddComponent<engine::render::SkinnedMeshRenderer>().SetSharedMaterial(
        std::make_shared<engine::render::Material>("Character", "Skin"));
    engine::GameObject& model = world.CreateObject("Model");
    model.transform().SetParent(&skin.transform(), false);
    model.AddComponent<engine::render::ModelRenderer>();  // its model never arrived
    skin.SetActive(true);
    const Drawn drawn = Draw(world);
    EXPECT_EQ(drawn.modelTriangles, 0);
    EXPECT_GE(drawn.blockyParts, 10);
    int warnings = 0;
    for (const engine::LogEntry& entry : log.Entries()) {
        if (entry.text.find("its model did not load; the blocky body stands in") !=
            std::string::npos) {
            ++warnings;
        }
    }
    EXPECT_EQ(warnings, 1);
}

// The libraries' lists cover the catalogue: every skin once, every hat once and the boss's
// "no hat"; a hat that covers the head marks the plane the hair is hidden under.
TEST_F(CharacterAssetsTest, TheShippedSkinsAndHatsListTheCatalogue) {
    auto skins = database_.Load<SkinsDataSetup>("skins/skins_data");
    ASSERT_TRUE(skins.ok()) << skins.error();
    std::set<ESkin> listed;
    for (const SkinSetup& skin : skins.value()->skins) {
        listed.insert(skin.skin);
        auto made = database_.Load<engine::assets::TemplateAsset>(skin.skinTemplate.id);
        EXPECT_TRUE(made.ok()) << skin.skinTemplate.id;
    }
    EXPECT_EQ(listed.size(), 23u);
    EXPECT_EQ(*listed.begin(), ESkin::Hero);
    EXPECT_EQ(*listed.rbegin(), ESkin::RedDemon);

    auto wear = database_.Load<WearHatDataSetup>("skins/wear_hats_data");
    ASSERT_TRUE(wear.ok()) << wear.error();
    ASSERT_EQ(wear.value()->wearSetups.size(), 11u);
    const WearHatSetup* none = wear.value()->TryGetWearHat("wear_hat_none");
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->hatTemplate.isSet());
    const struct {
        const char* id;
        bool coversHead;
    } hats[] = {
        {"hat_cap", false}, {"hat_party", false}, {"hat_helmet", true}, {"hat_tophat", true}};
    for (const auto& hat : hats) {
        SCOPED_TRACE(hat.id);
        const WearHatSetup* setup = wear.value()->TryGetWearHat(hat.id);
        ASSERT_NE(setup, nullptr);
        EXPECT_EQ(setup->slotIndex, 0);
        auto made = database_.Load<engine::assets::TemplateAsset>(setup->hatTemplate.id);
        ASSERT_TRUE(made.ok()) << made.error();
        EXPECT_EQ(made.value()->root().children.empty(), !hat.coversHead);
    }
}

}  // namespace
}  // namespace game::testing
