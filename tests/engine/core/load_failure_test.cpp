#include <gtest/gtest.h>

#include "engine/core/load_failure.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

TEST(LoadFailureTest, AWorldWithoutFailuresHasNone) {
    World world;
    EXPECT_EQ(LoadFailure::First(world), nullptr);
}

TEST(LoadFailureTest, TheFirstFailureIsKeptAndLoggedAndLaterOnesAreDropped) {
    World world;
    LogCapture log;
    LoadFailure::Report(world, "assets/scenes/Level_03.json: member 'objects[2]': bad");
    LoadFailure::Report(world, "assets/audio/sfx_jump.wav: cut off");
    ASSERT_NE(LoadFailure::First(world), nullptr);
    EXPECT_EQ(*LoadFailure::First(world), "assets/scenes/Level_03.json: member 'objects[2]': bad");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Level_03.json"));
}

TEST(LoadFailureTest, EachWorldKeepsItsOwn) {
    World failed;
    World fine;
    LoadFailure::Report(failed, "a template did not load");
    EXPECT_NE(LoadFailure::First(failed), nullptr);
    EXPECT_EQ(LoadFailure::First(fine), nullptr);
}

}  // namespace
}  // namespace engine
