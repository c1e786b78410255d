/*
 * Follows adverts from loading through showing to the answer, counting time in world frames at 60
 * per second. A test sets the configuration first, then starts the service, asks for an advert and
 * steps the world until the callback runs. Callbacks come on a later frame, not inside the request
 * or the close call. Tests with several cases make a new world for each one, so no loaded or
 * showing advert carries over.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/trace.h"
#include "sdk_fixture.h"

namespace engine::testing {
namespace {

constexpr const char* kPlace = "ad_rewarded_revive";

class SdkAdvertsTest : public SdkTest {
protected:
    SdkAdvertsTest() {
        // Each phase gets its own length, so timing shows which one the service is in: ready after
        // 0.5 + 1.0 = 1.5 s, and an advert then runs 2.0 s, or 120 frames.
        configuration_.initializationDelay = 0.5;
        configuration_.advertLoadTime = 1.0;
        configuration_.advertDuration = 2.0;
    }

    // Started and past the first load: adverts are available unless the policy says not.
    PublishingSdk& StartLoaded() {
        PublishingSdk& sdk = Start();
        Seconds(1.5);
        return sdk;
    }
};

TEST_F(SdkAdvertsTest, RewardedOutcomeFollowsThePolicy) {
    struct Case {
        AdvertPolicy policy;
        bool shown;
        bool rewarded;
        // A shown advert answers on frame 120, so 119 frames pass in silence. An unavailable one
        // answers on the first frame after the request, hence 0.
        int framesBeforeAnswer;  // frames after the request with no answer yet
    };
    for (const Case& c : {Case{AdvertPolicy::Watch, true, true, 119},
                          {AdvertPolicy::Cancel, true, false, 119},
                          {AdvertPolicy::Unavailable, false, false, 0}}) {
        world_ = std::make_unique<World>();
        // Must be set before the service is started below, as the policy is part of the
        // configuration it starts with.
        configuration_.advertPolicy = c.policy;
        PublishingSdk& sdk = StartLoaded();
        EXPECT_EQ(sdk.isRewardedAvailable(kPlace), c.shown);
        // Empty means no answer yet, which a plain bool could not tell apart from an answer of
        // false.
        std::optional<bool> outcome;
        EXPECT_EQ(sdk.ShowRewarded(kPlace, [&](bool rewarded) { outcome = rewarded; }), c.shown);
        EXPECT_FALSE(outcome) << "never inside the request";
        Frames(c.framesBeforeAnswer);
        EXPECT_FALSE(outcome) << "not before the advert's duration";
        Frames(1);
        ASSERT_TRUE(outcome) << AdvertPolicyName(c.policy);
        EXPECT_EQ(*outcome, c.rewarded) << AdvertPolicyName(c.policy);
        EXPECT_EQ(sdk.showingAdvert(), nullptr);
    }
}

TEST_F(SdkAdvertsTest, AdvertsLoadAfterStartAndAgainAfterEachShowing) {
    PublishingSdk& sdk = Start();
    Seconds(1.0);
    EXPECT_FALSE(sdk.isInterstitialAvailable("x")) << "still loading";
    // Brings the time to 1.6 s, just past the 1.5 s needed for initialization and the first load.
    Seconds(0.6);
    EXPECT_TRUE(sdk.isInterstitialAvailable("x"));
    EXPECT_TRUE(sdk.ShowInterstitial("x", nullptr));
    EXPECT_FALSE(sdk.isRewardedAvailable(kPlace)) << "one advert at a time";
    // The interstitial shown at 1.6 s ends at 3.6 s, and it is now 3.7 s. Its format is loading
    // again, while the rewarded advert, which was not used, is ready as soon as the screen is
    // free.
    Seconds(2.1);
    EXPECT_EQ(sdk.showingAdvert(), nullptr);
    EXPECT_FALSE(sdk.isInterstitialAvailable("x")) << "reloading";
    EXPECT_TRUE(sdk.isRewardedAvailable(kPlace));
    // At 4.7 s the reload begun at about 3.6 s has had its full second.
    Seconds(1.0);
    EXPECT_TRUE(sdk.isInterstitialAvailable("x"));
}

TEST_F(SdkAdvertsTest, UnavailableInterstitialAnswersNoAndStillCloses) {
    PublishingSdk& sdk = Start();  // not loaded yet
    int closed = 0;
    // The closing callback runs even though nothing was shown, so a game that waits for it before
    // going on does not get stuck. The return value alone tells that no advert appeared.
    EXPECT_FALSE(sdk.ShowInterstitial("ad_interstitial_levelfail", [&] { ++closed; }));
    Frames(1);
    EXPECT_EQ(closed, 1);
    // The refused request is recorded too, with frame 0 because it came before the first step.
    EXPECT_EQ(
        CallLines(),
        (std::vector<std::string>{
            R"({"frame":0,"event":"interstitial","placement":"ad_interstitial_levelfail","available":false})"}));
}

TEST_F(SdkAdvertsTest, ShowingAdvertDescribesTheOverlay) {
    PublishingSdk& sdk = StartLoaded();
    sdk.ShowRewarded(kPlace, nullptr);
    Seconds(0.5);
    const ShowingAdvert* showing = sdk.showingAdvert();
    ASSERT_NE(showing, nullptr);
    EXPECT_EQ(showing->format, AdvertFormat::Rewarded);
    EXPECT_EQ(showing->placement, kPlace);
    // Elapsed time counts from the request, not from the service's start, which lies 2.0 s back by
    // now.
    EXPECT_NEAR(showing->elapsed, 0.5, 1e-3);
    EXPECT_EQ(showing->duration, 2.0);
    // Frame 90 is the moment of the request, 1.5 s at 60 frames per second. The 30 frames stepped
    // since then do not change the record.
    EXPECT_EQ(
        CallLines().back(),
        R"({"frame":90,"event":"rewarded","placement":"ad_rewarded_revive","available":true})");
}

TEST_F(SdkAdvertsTest, InTheWindowAPersonClosesTheAdvert) {
    struct Case {
        double watchedSeconds;
        bool rewarded;
    };
    // The reward depends on whether the 2.0 s duration had passed at closing: 0.5 s is too early,
    // 2.5 s is enough. The Cancel policy set below would refuse both, so the second case proves
    // that it is not consulted.
    for (const Case& c : {Case{0.5, false}, {2.5, true}}) {
        world_ = std::make_unique<World>();
        configuration_.advertsWaitForClose = true;
        configuration_.advertPolicy = AdvertPolicy::Cancel;  // only headless runs ask the policy
        PublishingSdk& sdk = StartLoaded();
        std::optional<bool> outcome;
        sdk.ShowRewarded(kPlace, [&](bool rewarded) { outcome = rewarded; });
        Seconds(c.watchedSeconds);
        ASSERT_NE(sdk.showingAdvert(), nullptr) << "stays until closed";
        sdk.CloseAdvert();
        // Closing only settles the result; the callback still waits for the next frame, as it does
        // when an advert ends by itself.
        EXPECT_FALSE(outcome);
        Frames(1);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(*outcome, c.rewarded) << c.watchedSeconds;
    }
}

TEST_F(SdkAdvertsTest, ACallbackMayAskForTheNextAdvert) {
    PublishingSdk& sdk = StartLoaded();
    int answers = 0;
    sdk.ShowRewarded(kPlace, [&](bool) {
        ++answers;
        // Asks again from inside the answer to the first request, so the service must have
        // finished with the old advert and callback before calling out. The format has just begun
        // its 1.0 s reload, so this request is refused.
        sdk.ShowRewarded(kPlace, [&](bool rewarded) {
            ++answers;
            EXPECT_FALSE(rewarded) << "still reloading";
        });
    });
    // The first answer comes at 2.0 s and the refusal one frame later, so 2.2 s covers both.
    Seconds(2.2);
    EXPECT_EQ(answers, 2);
}

TEST_F(SdkAdvertsTest, ConsentAndMessagesComeFromTheConfiguration) {
    configuration_.consentApplicable = true;
    configuration_.localizedMessages = {{"hello", "Hello!"}, {"bye", "Bye"}};
    PublishingSdk& sdk = Start();
    EXPECT_EQ(sdk.consentApplicable(), true);
    sdk.RevokeConsent();
    EXPECT_TRUE(sdk.isConsentRevoked());
    EXPECT_EQ(sdk.GetLocalizedString("hello"), "Hello!");
    // An unknown key gives an empty result instead of the key itself or a blank message, so
    // callers can choose their own fallback.
    EXPECT_FALSE(sdk.GetLocalizedString("missing"));
    EXPECT_TRUE(sdk.HasLocalizedString("bye"));
    // Keys come back in alphabetical order, not in the order they were configured.
    EXPECT_EQ(sdk.GetLocalizeKeys(), (std::vector<std::string>{"bye", "hello"}));
}

TEST_F(SdkAdvertsTest, TheTraceTellsHowEachAdvertEnded) {
    struct Case {
        AdvertPolicy policy;
        AdvertFormat format;
        bool closedByPerson;  // the window's close button, pressed at once
        std::string record;   // after the frame
    };
    const std::string rewarded = R"(,"kind":"ad","name":"ad_rewarded_revive","format":"rewarded",)";
    const std::string interstitial =
        R"(,"kind":"ad","name":"ad_interstitial_levelfail","format":"interstitial",)";
    const std::vector<Case> cases = {
        {AdvertPolicy::Watch, AdvertFormat::Rewarded, false, rewarded + R"("result":"watched"})"},
        {AdvertPolicy::Cancel, AdvertFormat::Rewarded, false,
         rewarded + R"("result":"cancelled"})"},
        {AdvertPolicy::Watch, AdvertFormat::Rewarded, true, rewarded + R"("result":"cancelled"})"},
        {AdvertPolicy::Unavailable, AdvertFormat::Rewarded, false,
         rewarded + R"("result":"unavailable"})"},
        {AdvertPolicy::Watch, AdvertFormat::Interstitial, false,
         interstitial + R"("result":"watched"})"},
    };
    for (const Case& c : cases) {
        world_ = std::make_unique<World>();
        configuration_.advertPolicy = c.policy;
        configuration_.advertsWaitForClose = c.closedByPerson;
        // Started before the service so that the trace covers its whole run. The cases share one
        // path and each expects just its own records, so a new trace must replace the old
        // contents.
        ASSERT_TRUE(Trace::Start(*world_, dataDir_ / "trace.jsonl"));
        PublishingSdk& sdk = StartLoaded();
        // The banner stays up around the advert, which shows that the two are traced separately
        // and gives each case a fixed first and last record.
        sdk.ShowBanner();
        if (c.format == AdvertFormat::Rewarded) {
            sdk.ShowRewarded(kPlace, nullptr);
        } else {
            sdk.ShowInterstitial("ad_interstitial_levelfail", nullptr);
        }
        // Pressed in the same frame as the request, so nothing has been watched and the result is
        // "cancelled" even under the Watch policy.
        if (c.closedByPerson) sdk.CloseAdvert();
        // Outlasts the 2.0 s advert, so its end is on record before the banner is hidden.
        Seconds(2.5);
        sdk.HideBanner();
        std::vector<std::string> records;
        std::ifstream file(dataDir_ / "trace.jsonl");
        for (std::string line; std::getline(file, line);) {
            // Drops whatever stands before the kind, so the comparison does not depend on it. A
            // line without that marker would make substr throw and fail the test.
            records.push_back(line.substr(line.find(",\"kind\"")));
        }
        EXPECT_EQ(
            records,
            (std::vector<std::string>{
                R"(,"kind":"ad","name":"banner","format":"banner","result":"shown"})", c.record,
                R"(,"kind":"ad","name":"banner","format":"banner","result":"hidden"})"}))
            << c.record;
    }
}

}  // namespace
}  // namespace engine::testing
