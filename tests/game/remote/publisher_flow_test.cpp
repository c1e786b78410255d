/*
 * Drives PublisherFlow through three moments of a level and reads the analytics file to see which
 * placement was requested for each. The SDK has to be initialised and an advert loaded before the
 * first request.
 */
#include "game/remote/publisher_flow.h"

#include <gtest/gtest.h>

#include "remote_fixture.h"

namespace game::testing {
namespace {

using PublisherFlowTest = RemoteTest;

TEST_F(PublisherFlowTest, EachFlowMomentAsksForItsOwnInterstitialPlacement) {
    StartSdk();
    AddDefaults();
    auto& flow = world_->CreateObject("Flow").AddComponent<PublisherFlow>();
    Seconds(1.1);
    struct Case {
        FlowInterstitial moment;
        const char* placement;
    };
    const Case cases[] = {
        {FlowInterstitial::LevelCompletedBefore, "ad_interstitial_levelcompletedbefore"},
        {FlowInterstitial::LevelCompletedAfter, "ad_interstitial_levelcompletedafter"},
        {FlowInterstitial::LevelFail, "ad_interstitial_levelfail"},
    };
    for (const Case& c : cases) {
        flow.ShowInterstitial(c.moment);
        Seconds(3.0);  // the advert plays out and the next one loads
    }
    const auto lines = AnalyticsLines("interstitial");
    // Stops here on a wrong count, because the loop below indexes the table by line number.
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i]["placement"], cases[i].placement);
}

}  // namespace
}  // namespace game::testing
