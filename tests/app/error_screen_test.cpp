/*
 * Builds the error screen in an empty world from a made-up list of failures and reads its text
 * back. Each Listing says how many failures go in, how many must be named and how the rest are
 * summed up.
 */
#include "app/error_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/text.h"

namespace app {
namespace {

std::vector<std::string> Failures(int count) {
    std::vector<std::string> failures;
    for (int i = 1; i <= count; ++i) {
        failures.push_back("assets/audio/sfx_" + std::to_string(i) + ".wav: cannot be opened");
    }
    return failures;
}

struct Listing {
    int failures;
    int listed;
    const char* more;  // the line that counts the rest, or empty
};

class ErrorScreenTest : public ::testing::TestWithParam<Listing> {};

TEST_P(ErrorScreenTest, TheFirstFailuresAreListedAndTheRestCounted) {
    engine::World world;
    ShowErrorScreen(world, Failures(GetParam().failures));
    const auto* message = world.FindObjectOfType<engine::ui::Text>(true);
    ASSERT_NE(message, nullptr);
    const std::string& text = message->text;
    // Searching backwards from position 0 can match only at the start of the text.
    EXPECT_EQ(text.rfind("The game cannot go on", 0), 0u) << text;
    for (int i = 1; i <= GetParam().failures; ++i) {
        const std::string named = "sfx_" + std::to_string(i) + ".wav: cannot be opened";
        // Checks both ways: with 9 failures, 1 to 6 must be named and 7 to 9 must not.
        EXPECT_EQ(text.find(named) != std::string::npos, i <= GetParam().listed) << named;
    }
    const std::string more = GetParam().more;
    EXPECT_EQ(text.find("more, every one in the game's error output") != std::string::npos,
              !more.empty());
    if (!more.empty()) {
        EXPECT_NE(text.find(more), std::string::npos) << text;
    }
    // Smaller as the list grows, so that it stays inside the screen.
    EXPECT_TRUE(message->settings.bestFit);
}

// Six is the edge, where all fit and no count appears; nine leaves 9 - 6 = 3 to count.
INSTANTIATE_TEST_SUITE_P(Listings, ErrorScreenTest,
                         ::testing::Values(Listing{1, 1, ""}, Listing{6, 6, ""},
                                           Listing{9, 6, "and 3 more"}));

}  // namespace
}  // namespace app
