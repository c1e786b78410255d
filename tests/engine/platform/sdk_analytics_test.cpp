/*
 * Checks the record the publishing service keeps in analytics.jsonl, one JSON object per line, and
 * the way the service starts up. Starting writes an init line, and each tracking call after that
 * appends a line with the current frame and its arguments. Tests compare exact text, so the order
 * of members is part of the format. Where the init line matters they read all lines; elsewhere
 * they use a helper whose result leaves it out.
 */
#include <gtest/gtest.h>

#include "engine/platform/app_version.h"
#include "sdk_fixture.h"

namespace engine::testing {
namespace {

using SdkAnalyticsTest = SdkTest;

TEST_F(SdkAnalyticsTest, StartWritesInitWithoutTheApplicationKey) {
    configuration_.applicationKey = "secretk";
    // Steps the world before starting, so the init line must carry frame 3 and not a count that
    // begins with the service.
    Frames(3);
    Start();
    const auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].dump(), R"({"frame":3,"event":"init","version":")" +
                                   std::string(AppVersion()) +
                                   R"(","delay":0.5,"adverts":"watch"})");
    // Searches the raw file as well as the parsed lines, so the key would be found in any member
    // or in a malformed line. The log entries are searched for the same reason.
    std::ifstream file(dataDir_ / "analytics.jsonl");
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(text.find("secretk"), std::string::npos);
    for (const LogEntry& entry : log_.Entries()) {
        EXPECT_EQ(entry.text.find("secretk"), std::string::npos) << entry.text;
    }
}

TEST_F(SdkAnalyticsTest, EveryCallIsOneLineWithItsArgumentsAsMembers) {
    PublishingSdk& sdk = Start();
    Frames(2);
    sdk.TrackLevelStarted(3);
    sdk.TrackChunkStarted("road", 3);
    // Takes no name, yet its record says "road": the service remembers the chunk started last. The
    // failure below likewise belongs to "combat", so the start call has to come first.
    sdk.TrackChunkCompleted();
    sdk.TrackChunkStarted("combat", 3);
    sdk.TrackChunkFailed();
    sdk.TrackLevelCompleted(3, 74);
    sdk.TrackLevelFailed(4, 12);
    sdk.TrackSoftIncome(30, 100);
    sdk.TrackSoftOutcome(40, 130);
    // Moves to frame 3, which shows that the frame is read at each call and not once at the start.
    Frames(1);
    sdk.TrackEvent("plain");
    sdk.TrackEvent("counted", 7);
    // Text and whole numbers share the member "value", each in its own JSON type: a quoted string
    // here, a bare 7 above.
    sdk.TrackEvent("rewarded_cancelled", "ad_rewarded_revive");
    sdk.TrackEvent("pair", 1, 2);
    sdk.TrackItem("hat_cap");
    sdk.ShowBanner();
    sdk.HideBanner();
    EXPECT_TRUE(sdk.ShowRatePrompt());
    EXPECT_TRUE(sdk.ShowCustomRatePrompt());
    EXPECT_EQ(
        CallLines(),
        (std::vector<std::string>{
            R"({"frame":2,"event":"level_started","level":3})",
            R"({"frame":2,"event":"chunk_started","name":"road","sequence":3})",
            R"({"frame":2,"event":"chunk_completed","name":"road"})",
            R"({"frame":2,"event":"chunk_started","name":"combat","sequence":3})",
            R"({"frame":2,"event":"chunk_failed","name":"combat"})",
            R"({"frame":2,"event":"level_completed","level":3,"score":74})",
            R"({"frame":2,"event":"level_failed","level":4,"score":12})",
            R"({"frame":2,"event":"soft_income","amount":30,"total":100})",
            R"({"frame":2,"event":"soft_outcome","amount":40,"total":130})",
            R"({"frame":3,"event":"custom","name":"plain"})",
            R"({"frame":3,"event":"custom","name":"counted","value":7})",
            R"({"frame":3,"event":"custom","name":"rewarded_cancelled","value":"ad_rewarded_revive"})",
            R"({"frame":3,"event":"custom","name":"pair","value":1,"value2":2})",
            R"({"frame":3,"event":"item","name":"hat_cap"})",
            R"({"frame":3,"event":"banner_show"})",
            R"({"frame":3,"event":"banner_hide"})",
            R"({"frame":3,"event":"rate_prompt","custom":false})",
            R"({"frame":3,"event":"rate_prompt","custom":true})",
        }));
}

TEST_F(SdkAnalyticsTest, LinesReachTheFileAsTheyAreWritten) {
    PublishingSdk& sdk = Start();
    sdk.TrackLevelStarted(1);
    // Read while the service still runs: nothing waits for a flush at shutdown.
    EXPECT_EQ(CallLines().size(), 1u);
}

TEST_F(SdkAnalyticsTest, AppendsToAnExistingRecord) {
    Start().TrackLevelStarted(1);
    // Replacing the world ends the first service, so the second one opens a file that already has
    // content.
    world_ = std::make_unique<World>();
    Start().TrackLevelStarted(2);
    const auto lines = AnalyticsLines();
    // Two runs write an init line and a level line each. The level lines are therefore at 1 and 3,
    // and a file cut short on opening would hold just two lines.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1]["level"], 1);
    EXPECT_EQ(lines[3]["level"], 2);
}

TEST_F(SdkAnalyticsTest, InitializesAfterTheDelayOfRealTime) {
    struct Case {
        double delay;
        int framesBefore;  // last frame on which it is not yet initialised
    };
    // At 60 frames per second 0.5 s is 30 frames, so frame 29 is the last one before
    // initialization; 1.0 s gives 59 and 0.25 s gives 14.
    for (const Case& c : {Case{0.5, 29}, {1.0, 59}, {0.25, 14}}) {
        world_ = std::make_unique<World>();
        configuration_.initializationDelay = c.delay;
        PublishingSdk& sdk = Start();
        world_->time().SetTimeScale(0.0f);  // a paused game does not hold the service back
        Frames(c.framesBefore);
        EXPECT_FALSE(sdk.isInitialized()) << c.delay;
        Frames(1);
        EXPECT_TRUE(sdk.isInitialized()) << c.delay;
    }
}

TEST_F(SdkAnalyticsTest, ZeroDelayIsInitializedAtOnce) {
    configuration_.initializationDelay = 0.0;
    // No frame is stepped here, so a zero delay must not wait for the first update.
    EXPECT_TRUE(Start().isInitialized());
}

TEST_F(SdkAnalyticsTest, StartingMakesItTheWorldsService) {
    EXPECT_EQ(world_->System<PublishingSdk>(), nullptr);
    PublishingSdk& sdk = Start();
    EXPECT_EQ(world_->System<PublishingSdk>(), &sdk);
}

TEST_F(SdkAnalyticsTest, UnwritableDataFolderLogsOneErrorAndGoesOn) {
    // Points the data folder at an ordinary file, so no record can be created beneath it.
    configuration_.dataFolder = WriteFile("not-a-folder", "x");
    PublishingSdk& sdk = Start();
    sdk.TrackLevelStarted(1);
    // The count covers both the start and the call after it: the failure is reported once, and
    // later tracking is dropped without another error.
    EXPECT_EQ(log_.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "not-a-folder"));
}

}  // namespace
}  // namespace engine::testing
