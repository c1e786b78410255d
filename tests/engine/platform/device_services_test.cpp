/*
 * Exercises small platform services one by one: a clock that follows the world's real time, a
 * replaceable device clock, haptic pulse counts, the names of advert policies and the application
 * version. The device clock is shared by the whole process, so the test that replaces it also puts
 * the system clock back.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/platform/advert_policy.h"
#include "engine/platform/app_version.h"
#include "engine/platform/device_clock.h"
#include "engine/platform/haptics.h"

namespace engine {
namespace {

TEST(DeviceClockTest, FixedStartAdvancesWithTheWorldsRealTime) {
    World world;
    const DateTime start = DateTime::Parse("2021-06-20 18:30:25").value();
    const auto clock = DeviceClock::StartingAt(start);
    EXPECT_EQ(clock->Now(), start);
    world.time().SetTimeScale(0.0f);  // real time ignores the game's time scale
    // Ninety steps of 1/60 s make 1.5 s. The tolerance below allows for rounding in the summed
    // float steps.
    for (int frame = 0; frame < 90; ++frame) world.Step(1.0f / 60.0f);
    EXPECT_NEAR(clock->Now().SecondsSince(start), 1.5, 1e-4);
    // The clock stands at 26.5 s, and the text cuts the half second off instead of rounding up to
    // 27.
    EXPECT_EQ(clock->Now().ToString(), "2021-06-20 18:30:26");
}

TEST(DeviceClockTest, DeviceIsTheInstalledClock) {
    const DateTime start = DateTime::Parse("2030-01-02 03:04:05").value();
    DeviceClock::InstallDevice(DeviceClock::StartingAt(start));
    EXPECT_EQ(DeviceClock::Device().Now(), start);
    // Passing null returns to the system clock. Without this, later tests in the same process
    // would still read the fixed 2030 moment.
    DeviceClock::InstallDevice(nullptr);
    // The system clock: some moment after this code was written.
    EXPECT_GT(DeviceClock::Device().Now().year(), 2023);
}

TEST(HapticsTest, CountsPulsesOnlyWhileEnabled) {
    Haptics haptics;
    haptics.Impact(ImpactStyle::Light);
    haptics.Impact(ImpactStyle::Heavy);
    haptics.Impact(ImpactStyle::Light);
    haptics.SetEnabled(false);
    // A pulse asked for while disabled is dropped, not saved up, and the counts gathered before
    // disabling stay as they were.
    haptics.Impact(ImpactStyle::Medium);
    EXPECT_FALSE(haptics.isEnabled());
    EXPECT_EQ(haptics.pulseCount(ImpactStyle::Light), 2);
    EXPECT_EQ(haptics.pulseCount(ImpactStyle::Medium), 0);
    EXPECT_EQ(haptics.pulseCount(ImpactStyle::Heavy), 1);
    haptics.ResetCounts();
    EXPECT_EQ(haptics.pulseCount(ImpactStyle::Light), 0);
}

TEST(AdvertPolicyTest, ParsesTheThreeNamesOnly) {
    struct Case {
        const char* text;
        bool ok;
        AdvertPolicy policy;
    };
    // Matching is exact and case-sensitive, so "Watch" fails. The policy given for a failing case
    // is a filler that is not compared.
    for (const Case& c : {Case{"watch", true, AdvertPolicy::Watch},
                          {"cancel", true, AdvertPolicy::Cancel},
                          {"unavailable", true, AdvertPolicy::Unavailable},
                          {"Watch", false, {}},
                          {"", false, {}},
                          {"skip", false, {}}}) {
        const Result<AdvertPolicy> parsed = ParseAdvertPolicy(c.text);
        // Has to end the test on a mismatch, since the lines below read the value whenever success
        // was expected.
        ASSERT_EQ(parsed.ok(), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(parsed.value(), c.policy);
            EXPECT_EQ(AdvertPolicyName(c.policy), c.text);
        }
    }
}

TEST(AppVersionTest, IsTheProjectVersion) {
    EXPECT_EQ(AppVersion(), EXPECTED_APP_VERSION);
}

}  // namespace
}  // namespace engine
