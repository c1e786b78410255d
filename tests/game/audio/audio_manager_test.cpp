/*
 * Checks how the audio manager resolves sound names and what then reaches the backend. The tests
 * build a manager from setup files, switch the sounds on, play by name, and compare the recorded
 * clips and logged messages. The last one goes through the player component and the flow bridge
 * instead of calling the manager directly.
 */
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/platform/haptics.h"
#include "game/audio/audio_player.h"
#include "game/audio/flow_audio_bridge.h"

namespace game::testing {
namespace {

class AudioManagerNamesTest : public AudioManagerTest {};

TEST_F(AudioManagerNamesTest, ANameListedTwiceKeepsItsFirstSetup) {
    AudioManager& manager = Manager({Setup("first", "sfx_hit", Clip("sfx_jump")),
                                     Setup("second", "sfx_hit", Clip("sfx_land"))});
    // Checked before anything is played: the duplicate is reported while the manager is being set
    // up.
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Has sounds duplicates"));
    manager.SetSoundsEnabled(true);
    manager.PlaySound("sfx_hit");
    EXPECT_EQ(Played(), std::vector<std::string>{"sfx_jump"});
}

TEST_F(AudioManagerNamesTest, AnUnknownNameIsReportedAndPlaysNothing) {
    AudioManager& manager = Manager({Setup("jump", "sfx_jump", Clip("sfx_jump"))});
    // Switched on first, so that the silence below comes from the unknown name and not from the
    // group being off.
    manager.SetSoundsEnabled(true);
    manager.PlaySound("sfx_nope");
    manager.PlaySoundAtPosition("sfx_nope", {0, 0, 0}, 1.0f);
    manager.StopSound("sfx_nope");
    // One warning from each of the three calls, so stopping an unknown sound is reported as well
    // as playing it.
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 3);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "Not found sound sfx_nope"));
    EXPECT_TRUE(Played().empty());
}

TEST_F(AudioManagerNamesTest, ASetupWithoutClipsNeverPlays) {
    AudioManager& manager = Manager({Setup("empty", "sfx_empty", "", R"("persistent": true)")});
    manager.PlaySound("sfx_empty");  // off: remembered and paused, with no source to pause
    manager.SetSoundsEnabled(true);
    manager.PlaySound("sfx_empty");
    manager.PlaySoundAtPosition("sfx_empty", {1, 0, 0}, 1.0f);
    manager.StopSound("sfx_empty");
    EXPECT_TRUE(Played().empty());
    // Find is dereferenced, so a setup without clips must still have an entry under its name.
    EXPECT_FALSE(manager.Find("sfx_empty")->IsPlaying());
}

TEST_F(AudioManagerNamesTest, PositionalPlaysPlaceTheSourceAndPlainPlaysAreEverywhere) {
    AudioManager& manager = Manager({Setup("boom", "sfx_explosion_01", Clip("sfx_explosion_01"))});
    manager.SetSoundsEnabled(true);
    // The child is named "Audio_", the sound's id and a 0, so the id ending in 01 gives a name
    // ending in 010. It is there before the first play.
    const auto* source = manager.transform()
                             .Find("Audio_sfx_explosion_010")
                             ->gameObject()
                             .GetComponent<engine::audio::AudioSource>();
    manager.PlaySoundAtPosition("sfx_explosion_01", {3, 1, 20}, 0.7f);
    EXPECT_EQ(source->transform().position(), (engine::Vector3{3, 1, 20}));
    EXPECT_FLOAT_EQ(source->spatialBlend(), 0.7f);
    EXPECT_TRUE(source->isPlaying());
    manager.PlaySound("sfx_explosion_01");
    // Both plays use the same source, so the plain one has to clear the blend of 0.7 left by the
    // positional one.
    EXPECT_FLOAT_EQ(source->spatialBlend(), 0.0f);
    EXPECT_EQ(Played().size(), 2u);
}

TEST_F(AudioManagerNamesTest, PlayersAndTheLevelFlowReachTheManager) {
    AudioManager& manager = Manager({Setup("click", "sfx_button_click", Clip("sfx_button_click"))});
    auto& bridge = manager.gameObject().AddComponent<FlowAudioBridge>();
    auto& player = world_->CreateObject("Button").AddComponent<AudioPlayer>();
    // The player is given only the name and sits on another object, with no reference to the
    // manager.
    player.soundId = "sfx_button_click";

    player.Play();
    EXPECT_TRUE(Played().empty());  // effects still off
    bridge.SetSoundsEnabled(true);
    bridge.SetMusicEnabled(true);
    player.Play();
    bridge.PlaySound("sfx_button_click");
    // One play from the player and one from the bridge. The attempt made while effects were off is
    // not made up for later, or there would be three.
    EXPECT_EQ(Played().size(), 2u);

    // Off and then on, so that both directions are seen and the device is left enabled when the
    // test ends.
    bridge.SetHapticsEnabled(false);
    EXPECT_FALSE(engine::Haptics::Device().isEnabled());
    bridge.SetHapticsEnabled(true);
    EXPECT_TRUE(engine::Haptics::Device().isEnabled());
}

}  // namespace
}  // namespace game::testing
