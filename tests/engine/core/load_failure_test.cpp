/*
 * Puts load failures into a World through Report and reads them back through First and All. A
 * message the world already holds is neither stored nor logged again, and what one world was told
 * does not show up in another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/load_failure.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

TEST(LoadFailureTest, AWorldWithoutFailuresHasNone) {
    World world;
    EXPECT_EQ(LoadFailure::First(world), nullptr);
}

TEST(LoadFailureTest, EveryFailureIsKeptInOrderAndLoggedOnce) {
    World world;
    LogCapture log;
    LoadFailure::Report(world, "assets/scenes/Level_03.json: member 'objects[2]': bad");
    LoadFailure::Report(world, "assets/audio/sfx_jump.wav: cut off");
    // Same text as the first report, so three reports leave two entries and two logged errors; the
    // repeat does not move the entry from its first place either.
    LoadFailure::Report(world, "assets/scenes/Level_03.json: member 'objects[2]': bad");
    ASSERT_NE(LoadFailure::First(world), nullptr);
    EXPECT_EQ(*LoadFailure::First(world), "assets/scenes/Level_03.json: member 'objects[2]': bad");
    EXPECT_EQ(LoadFailure::All(world),
              (std::vector<std::string>{"assets/scenes/Level_03.json: member 'objects[2]': bad",
                                        "assets/audio/sfx_jump.wav: cut off"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Level_03.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "sfx_jump.wav"));
}

TEST(LoadFailureTest, EachWorldKeepsItsOwn) {
    World failed;
    World fine;
    LoadFailure::Report(failed, "a template did not load");
    EXPECT_NE(LoadFailure::First(failed), nullptr);
    EXPECT_EQ(LoadFailure::First(fine), nullptr);
    EXPECT_TRUE(LoadFailure::All(fine).empty());
}

}  // namespace
}  // namespace engine
