#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"

namespace engine::testing {
namespace {

// Replacing a world (make the new one, then drop the old) must leave the new one current.
TEST(CurrentWorldTest, NewestLivingWorldIsCurrentWhateverOrderWorldsDieIn) {
    auto first = std::make_unique<World>();
    EXPECT_EQ(World::Current(), first.get());
    auto second = std::make_unique<World>();
    EXPECT_EQ(World::Current(), second.get());

    first.reset();
    EXPECT_EQ(World::Current(), second.get());

    auto third = std::make_unique<World>();
    third.reset();
    EXPECT_EQ(World::Current(), second.get());

    second.reset();
    EXPECT_EQ(World::Current(), nullptr);
}

}  // namespace
}  // namespace engine::testing
