/*
 * Checks the layer through which the game asks the publishing SDK for adverts, consent and
 * tracking. A test fills in the fixture's configuration, starts the SDK, and steps past the
 * initialisation and loading times before it shows an advert. It then steps past the advert's own
 * length and looks at the callback's result and at the lines written to the analytics file. The
 * configuration is handed over at the start, so a policy has to be set before StartSdk.
 */
#include "game/remote/brennik_wrapper.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/remote/brennik_manager.h"
#include "remote_fixture.h"

namespace game::testing {
namespace {

using BrennikWrapperTest = RemoteTest;

TEST_F(BrennikWrapperTest, RewardedOutcomeByPolicy) {
    struct Case {
        engine::AdvertPolicy policy;
        bool rewarded;
    };
    for (const Case& c : {Case{engine::AdvertPolicy::Watch, true},
                          {engine::AdvertPolicy::Cancel, false},
                          {engine::AdvertPolicy::Unavailable, false}}) {
        world_ = std::make_unique<engine::World>();
        // The analytics file lives in the boot folder, which outlasts the world, so the previous
        // row's lines have to be removed before names are compared.
        std::filesystem::remove(boot_.folder() / "analytics.jsonl");
        configuration_.advertPolicy = c.policy;
        StartSdk();
        AddDefaults();
        // 1.1 s covers 0.5 s of initialisation and 0.5 s of loading, with a small margin.
        Seconds(1.1);
        // An empty optional means that the callback has not run, which a plain bool could not tell
        // from an answer of false.
        std::optional<bool> outcome;
        BrennikWrapper::ShowRewarded(BrennikManager::RewardRevive, [&](bool rewarded) {
            outcome = rewarded;
            // Writing an event from inside the callback puts its moment into the same file as the
            // wrapper's report, so their order can be compared.
            BrennikWrapper::TrackEvent("caller_closed");
        });
        // Longer than the 1.0 s advert, so a watched one has finished by the time the outcome is
        // read.
        Seconds(1.1);
        const auto policy = engine::AdvertPolicyName(c.policy);
        // Has to stop the test on failure, because the next line dereferences the optional.
        ASSERT_TRUE(outcome) << policy;
        EXPECT_EQ(*outcome, c.rewarded) << policy;
        const auto custom = AnalyticsLines("custom");
        std::vector<std::string> names;
        for (const auto& line : custom) names.push_back(line["name"]);
        if (c.rewarded) {
            EXPECT_EQ(names, (std::vector<std::string>{"caller_closed"})) << policy;
        } else {
            // The caller's callback runs first, then the cancellation is reported.
            ASSERT_EQ(names, (std::vector<std::string>{"caller_closed", "rewarded_cancelled"}))
                << policy;
            EXPECT_EQ(custom[1]["value"], "ad_rewarded_revive") << policy;
        }
    }
}

TEST_F(BrennikWrapperTest, CancelledWithoutCallbackIsStillReported) {
    configuration_.advertPolicy = engine::AdvertPolicy::Cancel;
    StartSdk();
    Seconds(1.1);
    // No callback is passed, so the cancellation report must not depend on there being one.
    BrennikWrapper::ShowRewarded(BrennikManager::RewardAddKeys);
    Seconds(1.1);
    const auto custom = AnalyticsLines("custom");
    ASSERT_EQ(custom.size(), 1u);
    // Shown on frame 66; the one-second advert is cancelled 60 frames later.
    EXPECT_EQ(
        custom[0].dump(),
        R"({"frame":126,"event":"custom","name":"rewarded_cancelled","value":"ad_rewarded_addkeys"})");
}

TEST_F(BrennikWrapperTest, InterstitialAnswersAndTheFlowContinues) {
    struct Case {
        engine::AdvertPolicy policy;
        bool shown;
    };
    // An interstitial that is cancelled still counts as shown; the return value is false just for
    // the unavailable one.
    for (const Case& c : {Case{engine::AdvertPolicy::Watch, true},
                          {engine::AdvertPolicy::Cancel, true},
                          {engine::AdvertPolicy::Unavailable, false}}) {
        world_ = std::make_unique<engine::World>();
        configuration_.advertPolicy = c.policy;
        StartSdk();
        Seconds(1.1);
        // A counter rather than a flag, so a callback that runs twice fails as well as one that
        // never runs.
        int closed = 0;
        EXPECT_EQ(BrennikWrapper::ShowInterstitial(BrennikManager::InterLevelCompletedBefore,
                                                   [&] { ++closed; }),
                  c.shown);
        Seconds(1.1);
        EXPECT_EQ(closed, 1) << engine::AdvertPolicyName(c.policy);
        EXPECT_TRUE(AnalyticsLines("custom").empty()) << "interstitials report no cancellation";
    }
}

TEST_F(BrennikWrapperTest, WithoutSdkNothingIsShownAndCallbacksStillRun) {
    EXPECT_FALSE(BrennikWrapper::IsInitialized());
    std::optional<bool> outcome;
    BrennikWrapper::ShowRewarded(BrennikManager::RewardRevive, [&](bool r) { outcome = r; });
    // No world step comes before this check, so the callback has to run inside the call. An empty
    // optional does not equal false, so a callback that was skipped fails too.
    EXPECT_EQ(outcome, false);
    int closed = 0;
    EXPECT_FALSE(
        BrennikWrapper::ShowInterstitial(BrennikManager::InterLevelFail, [&] { ++closed; }));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(BrennikWrapper::isRewardedAvailable(BrennikManager::RewardRevive));
    // Tracking without an SDK has to be a no-op that does not even create the file.
    BrennikWrapper::TrackLevelStarted(1);
    EXPECT_FALSE(std::filesystem::exists(boot_.folder() / "analytics.jsonl"));
}

TEST_F(BrennikWrapperTest, IsInitializedAfterTheSdkDelay) {
    StartSdk();
    AddDefaults();
    // With the defaults in place, the 0.5 s delay is what is left to wait for. 0.45 s makes 27
    // frames, and the 6 frames of the next 0.1 s bring the total to 33, past the 30 needed.
    Seconds(0.45);
    EXPECT_FALSE(BrennikWrapper::IsInitialized());
    Seconds(0.1);
    EXPECT_TRUE(BrennikWrapper::IsInitialized());
}

TEST_F(BrennikWrapperTest, GdprApplicableOnlyOnAYesAnswer) {
    // The three cases are no answer, no and yes; a missing answer counts as not applicable.
    for (const std::optional<bool> answer :
         {std::optional<bool>(), std::optional<bool>(false), std::optional<bool>(true)}) {
        world_ = std::make_unique<engine::World>();
        configuration_.consentApplicable = answer;
        StartSdk();
        EXPECT_EQ(BrennikWrapper::isGdprApplicable(), answer.value_or(false));
    }
}

TEST_F(BrennikWrapperTest, ForwardsTrackingToTheSdk) {
    StartSdk();
    // Neither a delay nor a world step follows these calls, so the lines have to be in the file as
    // soon as the calls return.
    BrennikWrapper::TrackLevelCompleted(3, 74);
    BrennikWrapper::TrackSoftOutcome(40, 100);
    BrennikWrapper::TrackChunkStarted("road", 3);
    // The completion call takes no name, so the "road" expected below has to be remembered from
    // the chunk that was started.
    BrennikWrapper::TrackChunkCompleted();
    EXPECT_EQ(AnalyticsLines("level_completed").at(0)["score"], 74);
    EXPECT_EQ(AnalyticsLines("soft_outcome").at(0)["amount"], 40);
    EXPECT_EQ(AnalyticsLines("soft_outcome").at(0)["total"], 100);
    EXPECT_EQ(AnalyticsLines("chunk_completed").at(0)["name"], "road");
}

}  // namespace
}  // namespace game::testing
