#include <gtest/gtest.h>

#include "engine/anim/anim_assets.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/template_asset.h"
#include "engine/render/render_assets.h"
#include "game/character/char_setup.h"
#include "game/character/character_asset_types.h"

namespace game::testing {
namespace {

class CharacterAssetsTest : public ::testing::Test {
protected:
    CharacterAssetsTest() {
        engine::anim::RegisterAnimationAssets(database_);
        engine::render::RegisterRenderAssets(database_);
        RegisterCharacterAssetTypes(database_);
    }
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

}  // namespace
}  // namespace game::testing
