#include <gtest/gtest.h>

#include "app/game_asset_types.h"
#include "engine/anim/armature.h"
#include "engine/assets/asset_database.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_scene.h"
#include "game/character/char_armature_setup.h"
#include "game/character/char_setup.h"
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

TEST_F(CharacterAssetsTest, AShippedFighterDrawsItsBlockyBody) {
    engine::World world;
    ShippedContent content(world);
    for (const char* id : {"characters/player", "characters/boss"}) ASSERT_TRUE(content.Place(id));
    auto& camera = world.CreateObject("Camera").AddComponent<engine::render::Camera>();
    camera.transform().SetPosition({0, 1, -6});
    const engine::render::RenderFrame frame = engine::render::RenderScene(world).Gather(720, 1280);
    ASSERT_FALSE(frame.views.empty());
    int bodyParts = 0;
    for (const auto& item : frame.views.front().draws) {
        if (item.material && item.material->shaderName() == "Character") ++bodyParts;
    }
    EXPECT_GE(bodyParts, 2 * 10);  // each fighter's major bones carry a part
}

}  // namespace
}  // namespace game::testing
