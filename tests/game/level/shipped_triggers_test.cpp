#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/persistence/player_data.h"
#include "tests/game/shipped_content.h"

namespace game::testing {
namespace {

// Money, lifters, checkpoints and slow zones are trigger volumes that physics contact with the
// player's fighter sets off; the lifters' own tests call them directly, so only the shipped
// fighter itself shows that it carries a collider that does.
TEST(ShippedTriggersTest, TheShippedPlayerPicksUpTheShippedMoneyItRunsInto) {
    engine::World world;
    ShippedContent content(world);
    ASSERT_TRUE(content.Place("templates/collectables/money"));
    ASSERT_TRUE(content.Place("characters/player"));
    auto& pending = PlayerData::Instance().moneyAmountReceived;
    const int before = pending.Value();
    for (int frame = 0; frame < 10; ++frame) world.Step(1.0f / 60.0f);
    EXPECT_EQ(pending.Value(), before + 10);
}

}  // namespace
}  // namespace game::testing
