#include <gtest/gtest.h>

#include <memory>

#include "app/game_asset_types.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/template_asset.h"
#include "engine/core/world.h"
#include "game/persistence/player_data.h"
#include "game/scenes/game_content.h"

namespace game::testing {
namespace {

// Money, lifters, checkpoints and slow zones are trigger volumes that physics contact with the
// player's fighter sets off; the lifters' own tests call them directly, so only the shipped
// fighter itself shows that it carries a collider that does.
TEST(ShippedTriggersTest, TheShippedPlayerPicksUpTheShippedMoneyItRunsInto) {
    engine::World world;
    GameContentSettings settings;
    settings.assetsRoot = SHIPPED_ASSETS;
    GameContent::Install(std::make_unique<GameContent>(world, settings));
    engine::assets::AssetDatabase& database = GameContent::Installed()->database();
    app::RegisterGameAssetTypes(database);
    for (const char* id : {"templates/collectables/money", "characters/player"}) {
        auto loaded = database.Load<engine::assets::TemplateAsset>(id);
        ASSERT_TRUE(loaded.ok()) << loaded.error();
        engine::assets::Instantiate(world, *loaded.value(), nullptr, &database.buildHooks());
    }
    auto& pending = PlayerData::Instance().moneyAmountReceived;
    const int before = pending.Value();
    for (int frame = 0; frame < 10; ++frame) world.Step(1.0f / 60.0f);
    EXPECT_EQ(pending.Value(), before + 10);
    GameContent::Install(nullptr);
}

}  // namespace
}  // namespace game::testing
