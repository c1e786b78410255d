/*
 * Loads the shipped obstacle library through the asset database, looks up six obstacle kinds and
 * validates the template that each setup names, then the money template.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/game_asset_types.h"
#include "engine/assets/asset_database.h"
#include "game/obstacles/obstacle.h"
#include "game/obstacles/obstacles_data_setup.h"

namespace game::testing {
namespace {

// The shipped obstacle library: every kind once, each with a template that loads.
TEST(ObstacleContentTest, TheShippedLibraryHasEveryKindWithATemplate) {
    engine::assets::AssetDatabase database{{SHIPPED_ASSETS}};
    app::RegisterGameAssetTypes(database);
    auto library = database.Load<ObstaclesDataSetup>("obstacles/obstacles_data");
    ASSERT_TRUE(library.ok()) << library.error();
    for (EObstacle kind : {EObstacle::Barrel, EObstacle::Rocket, EObstacle::Trampoline,
                           EObstacle::Roulette, EObstacle::Key, EObstacle::Hat}) {
        // Declared inside the loop, so a lookup that fills nothing cannot pass on the previous
        // kind's setup.
        std::shared_ptr<const ObstacleSetup> setup;
        ASSERT_TRUE(library.value()->TryGetObstacleSetup(kind, setup)) << static_cast<int>(kind);
        const auto loaded = database.Validate(setup->obstacleAsset.id);
        EXPECT_TRUE(loaded.ok()) << loaded.error();
    }
    std::shared_ptr<const ObstacleSetup> barrel;
    library.value()->TryGetObstacleSetup(EObstacle::Barrel, barrel);
    // The library hands out the base type. A null here would mean that the barrel entry was not
    // loaded as a BarrelSetup, the type that carries the damage.
    const auto asBarrel = SetupAs<BarrelSetup>(barrel);
    ASSERT_NE(asBarrel, nullptr) << "the kind picks the setup's type";
    EXPECT_GT(asBarrel->damageAmount, 0.0f);
    const auto money = database.Validate("templates/collectables/money");
    EXPECT_TRUE(money.ok()) << money.error();
}

}  // namespace
}  // namespace game::testing
