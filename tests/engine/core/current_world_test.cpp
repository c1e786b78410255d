/*
 * Creates and destroys several worlds in different orders and checks which one World::Current
 * reports. The answer is the newest world still alive, or null when none is left. An older world
 * must also be able to tear down its objects while a newer one is current.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/component.h"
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
    // Dropping the newest world makes the one before it current again.
    third.reset();
    EXPECT_EQ(World::Current(), second.get());

    second.reset();
    EXPECT_EQ(World::Current(), nullptr);
}

class Farewell : public Component {
public:
    // Static, because the component itself is gone by the time the count is read.
    inline static int destroyed = 0;

protected:
    void OnDestroy() override { ++destroyed; }
};

TEST(CurrentWorldTest, AWorldDestroyedWhileANewerOneRunsStillDestroysItsObjects) {
    // The counter outlives a single test run, so it has to start from zero here.
    Farewell::destroyed = 0;
    auto older = std::make_unique<World>();
    older->CreateObject("a").AddComponent<Farewell>();
    older->Step(0.1f);
    auto newer = std::make_unique<World>();
    older.reset();
    EXPECT_EQ(Farewell::destroyed, 1);
    EXPECT_EQ(World::Current(), newer.get());
}

}  // namespace
}  // namespace engine::testing
