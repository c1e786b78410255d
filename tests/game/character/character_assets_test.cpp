#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "app/game_asset_types.h"
#include "engine/anim/armature.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/template_asset.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_scene.h"
#include "game/character/char_armature_setup.h"
#include "game/character/char_setup.h"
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

// A fighter's look is its skin: each shipped skin draws the blocky body in a colour of its own.
TEST_F(CharacterAssetsTest, EachShippedSkinDrawsItsBlockyBodyInItsOwnColour) {
    const char* const skins[] = {"templates/skins/hero", "templates/skins/shark",
                                 "templates/skins/reddemon"};
    std::set<std::vector<float>> colours;
    for (const char* id : skins) {
        SCOPED_TRACE(id);
        engine::World world;
        ShippedContent content(world);
        ASSERT_TRUE(content.Place(id));
        auto& camera = world.CreateObject("Camera").AddComponent<engine::render::Camera>();
        camera.transform().SetPosition({0, 1, -6});
        const engine::render::RenderFrame frame =
            engine::render::RenderScene(world).Gather(720, 1280);
        ASSERT_FALSE(frame.views.empty());
        int bodyParts = 0;
        for (const auto& item : frame.views.front().draws) {
            if (!item.material || item.material->shaderName() != "Character") continue;
            if (item.material->name().find("Skin") == std::string::npos) continue;
            ++bodyParts;
            const engine::Color colour = item.material->GetColor("_MainColor");
            colours.insert({colour.r, colour.g, colour.b});
        }
        EXPECT_GE(bodyParts, 10);  // the major bones carry a part each
    }
    EXPECT_EQ(colours.size(), std::size(skins));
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
