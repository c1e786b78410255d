/*
 * Opens the settings screen from the start screen and checks its three switches against the saved
 * settings, the audio port and the haptics device. One test looks at the screen as it opens, the
 * other flips each switch off and on again. Knob positions stand for what the player sees, while
 * the recorded audio calls and light pulses show which effects ran.
 */
#include <gtest/gtest.h>

#include "game/ui/settings_screen.h"
#include "hud_fixture.h"

namespace game::testing {
namespace {

using SettingsScreenTest = HudTest;

// An on knob rests at plus the offset and an off knob at minus the same offset.
constexpr float kKnobOn = SettingsToggle::kKnobOffset;

// The knobs share the name "Knob", so the parent's name picks the right one. If none matches, the
// failure is recorded and a new transform is added, just to have something to return.
engine::ui::RectTransform& Knob(SettingsScreen& screen, const char* toggle) {
    for (auto* knob :
         screen.gameObject().GetComponentsInChildren<engine::ui::RectTransform>(true)) {
        if (knob->gameObject().name() == "Knob" &&
            knob->transform().parent()->gameObject().name() == toggle) {
            return *knob;
        }
    }
    ADD_FAILURE() << "no knob on " << toggle;
    return screen.gameObject().AddComponent<engine::ui::RectTransform>();
}

TEST_F(SettingsScreenTest, OpeningShowsTheSavedSwitchesAtOnceWithoutAnimationOrPulse) {
    StartHud();
    save::Settings saved;
    // Sound alone is off, so the opened screen must mix both knob positions and cannot pass by
    // showing one state for all.
    saved.isSoundEnabled = false;
    Save().settings.SetValue(saved);
    ShowStartScreen();
    ASSERT_TRUE(Press(hud_buttons::kSettings));
    SettingsScreen& screen = *Panels().GetScreen<SettingsScreen>();
    EXPECT_FLOAT_EQ(Knob(screen, hud_buttons::kVibrationToggle).anchoredPosition().x, kKnobOn);
    EXPECT_FLOAT_EQ(Knob(screen, hud_buttons::kSoundToggle).anchoredPosition().x, -kKnobOn);
    EXPECT_FLOAT_EQ(Knob(screen, hud_buttons::kMusicToggle).anchoredPosition().x, kKnobOn);
    EXPECT_FALSE(screen.soundToggle->Toggle()->isOn());
    // Setting the switches to their saved state on opening must not run what a flip runs: no pulse
    // and no call to the audio port.
    EXPECT_EQ(LightPulses(), 0);
    EXPECT_TRUE(audio_->calls.empty());
}

TEST_F(SettingsScreenTest, EachSwitchTakesEffectAndIsSavedTheMomentItIsFlipped) {
    struct Case {
        const char* toggle;
        // A pointer to member lets the same checks read a different setting for each row.
        bool save::Settings::*field;
        const char* offCall;  // what the audio port hears; none for vibration
        const char* onCall;
    };
    const Case cases[] = {
        {hud_buttons::kVibrationToggle, &save::Settings::isVibrationEnabled, nullptr, nullptr},
        {hud_buttons::kSoundToggle, &save::Settings::isSoundEnabled, "sounds off", "sounds on"},
        {hud_buttons::kMusicToggle, &save::Settings::isMusicEnabled, "music off", "music on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        StartHud();
        ShowStartScreen();
        ASSERT_TRUE(Press(hud_buttons::kSettings));
        SettingsScreen& screen = *Panels().GetScreen<SettingsScreen>();

        ASSERT_TRUE(Press(c.toggle));
        // Gives the knob time to finish its slide before its position is read.
        Seconds(0.3f);
        // Saved to the store, not only in memory: a fresh read sees it.
        EXPECT_FALSE(StoredValue<save::Settings>("Settings", save::Settings{}).Value().*c.field);
        EXPECT_FLOAT_EQ(Knob(screen, c.toggle).anchoredPosition().x, -kKnobOn);
        EXPECT_EQ(LightPulses(), 0);  // switching off gives no pulse
        if (c.offCall) {
            EXPECT_EQ(audio_->calls, std::vector<std::string>{c.offCall});
            // Turning off sound or music must leave vibration alone; the vibration switch is the
            // one that disables the device.
            EXPECT_TRUE(engine::Haptics::Device().isEnabled());
        } else {
            EXPECT_TRUE(audio_->calls.empty());
            EXPECT_FALSE(engine::Haptics::Device().isEnabled());
        }

        ASSERT_TRUE(Press(c.toggle));
        Seconds(0.3f);
        EXPECT_TRUE(Save().settings.Value().*c.field);
        EXPECT_FLOAT_EQ(Knob(screen, c.toggle).anchoredPosition().x, kKnobOn);
        // The count runs on from the zero checked above, so this one pulse belongs to switching
        // on.
        EXPECT_EQ(LightPulses(), 1);
        if (c.onCall) {
            // The list still holds the earlier off call, so only its last entry is compared.
            EXPECT_EQ(audio_->calls.back(), c.onCall);
        }
        EXPECT_TRUE(engine::Haptics::Device().isEnabled());
    }
}

}  // namespace
}  // namespace game::testing
