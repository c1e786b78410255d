/*
 * Drives the two switches of an AudioManager, sounds and music, and checks what reaches the
 * recorded voice events. The tests build their manager with Standard(), flip switches and request
 * plays by id, then read clip names through Played(), event totals through Count(), or the state
 * of a sound through Find(). Both switches start off, so a test that wants something audible has
 * to turn one on first. Requests use the second argument of Setup while Played() reports clips, so
 * playing sfx_ambience shows up as sfx_city.
 */
#include <gtest/gtest.h>

#include "audio_fixture.h"

namespace game::testing {
namespace {

using engine::audio::VoiceEvent;

class AudioSwitchesTest : public AudioManagerTest {
protected:
    // Three of these setups share the clip sfx_city and differ only in looping and persistence:
    // sfx_city loops, sfx_city_once is persistent without looping, and sfx_ambience is both.
    // music_plain likewise is music_main without persistence.
    AudioManager& Standard() {
        return Manager({
            Setup("jump", "sfx_jump", Clip("sfx_jump")),
            Setup("city", "sfx_city", Clip("sfx_city", true)),
            Setup("city_once", "sfx_city_once", Clip("sfx_city"), R"("persistent": true)"),
            Setup("ambience", "sfx_ambience", Clip("sfx_city", true), R"("persistent": true)"),
            Setup("music", "music_main", Clip("music_main", true), R"("persistent": true)"),
            Setup("plain_music", "music_plain", Clip("music_main", true)),
            Setup("blip", "ui_blip", Clip("sfx_button_click")),
        });
    }
};

TEST_F(AudioSwitchesTest, ASoundOfASwitchedOffGroupStaysSilent) {
    struct Case {
        const char* id;
        bool sounds;
        bool music;
        bool plays;
    };
    const Case cases[] = {
        {"sfx_jump", false, true, false},     {"sfx_jump", true, false, true},
        {"music_plain", true, false, false},  {"music_plain", false, true, true},
        {"ui_blip", false, false, true},       // in neither group: always on
        {"sfx_ambience", false, true, false},  // persistent: remembered, not played
    };
    AudioManager& manager = Standard();
    for (const Case& c : cases) {
        // One manager serves all the rows, so both switches are set anew for each row and nothing
        // depends on the row before.
        manager.SetSoundsEnabled(c.sounds);
        manager.SetMusicEnabled(c.music);
        // Cleared after the switches are set, because flipping them can itself start, pause or
        // stop voices, and those events must not count for this row.
        recorder().ClearRecords();
        manager.PlaySound(c.id);
        manager.PlaySoundAtPosition(c.id, {1, 2, 3}, 0.7f);
        EXPECT_EQ(Played().empty(), !c.plays) << c.id;
        // Also drops a request that was only remembered: without this, the sfx_ambience row would
        // leave one waiting for the next time sounds are switched on.
        manager.StopSound(c.id);
    }
}

TEST_F(AudioSwitchesTest, UntilSettingsApplyBothGroupsAreOffAndOnlyPersistentLoopsWait) {
    AudioManager& manager = Standard();
    // Four requests made while everything is off, of which two survive. The one-shot sfx_jump is
    // dropped, and so is sfx_city_once, since persistence without a loop is not enough to wait.
    for (const char* id : {"sfx_jump", "sfx_city_once", "sfx_ambience", "music_main"}) {
        manager.PlaySound(id);
    }
    EXPECT_TRUE(Played().empty());
    manager.SetSoundsEnabled(true);
    manager.SetMusicEnabled(true);
    // The order follows the switches, sounds first and then music. The single sfx_city entry
    // belongs to sfx_ambience; a second one would mean that sfx_city_once had waited too.
    EXPECT_EQ(Played(), (std::vector<std::string>{"sfx_city", "music_main"}));
}

TEST_F(AudioSwitchesTest, APersistentSoundAskedForManyTimesWhileOffStartsOnce) {
    AudioManager& manager = Standard();
    for (int i = 0; i < 3; ++i) manager.PlaySound("sfx_ambience");
    // A positional request counts towards the same waiting start, so four requests in all lead to
    // one play.
    manager.PlaySoundAtPosition("sfx_ambience", {4, 0, 0}, 0.7f);
    manager.SetSoundsEnabled(true);
    EXPECT_EQ(Played(), std::vector<std::string>{"sfx_city"});
    EXPECT_TRUE(manager.Find("sfx_ambience")->IsPlaying());
}

TEST_F(AudioSwitchesTest, ALoopPausedBySwitchingOffResumesWhereItStopped) {
    AudioManager& manager = Standard();
    manager.SetSoundsEnabled(true);
    manager.PlaySound("sfx_city");
    Seconds(1.0);
    manager.SetSoundsEnabled(false);
    EXPECT_FALSE(manager.Find("sfx_city")->IsPlaying());
    EXPECT_EQ(Count(VoiceEvent::Pause), 1u);
    // This second passes while the loop is paused and must not move its position: the source is
    // expected near 1.0 at the end, where a loop that ran on silently would be near 2.0.
    Seconds(1.0);
    manager.SetSoundsEnabled(true);
    EXPECT_TRUE(manager.Find("sfx_city")->IsPlaying());
    EXPECT_EQ(Count(VoiceEvent::Resume), 1u);
    // Still one Play after switching back on, so the paused voice went on and no new one was
    // started.
    EXPECT_EQ(Count(VoiceEvent::Play), 1u);
    const auto* source = manager.transform()
                             .Find("Audio_sfx_city0")
                             ->gameObject()
                             .GetComponent<engine::audio::AudioSource>();
    EXPECT_NEAR(source->time(), 1.0, 2 * kFrame);
}

TEST_F(AudioSwitchesTest, ALoopResumedOrStoppedCanBePlayedAgain) {
    // Both passes switch off and on again; the second also stops the loop, so the shared StopSound
    // below then acts on a sound that is already stopped and must still leave it playable.
    for (const bool stopFirst : {false, true}) {
        AudioManager& manager = Standard();
        manager.SetSoundsEnabled(true);
        manager.PlaySound("sfx_city");
        manager.SetSoundsEnabled(false);
        if (stopFirst) {
            manager.SetSoundsEnabled(true);
            manager.StopSound("sfx_city");
        } else {
            manager.SetSoundsEnabled(true);
        }
        recorder().ClearRecords();
        manager.StopSound("sfx_city");
        manager.PlaySound("sfx_city");
        EXPECT_EQ(Played(), std::vector<std::string>{"sfx_city"}) << stopFirst;
        EXPECT_TRUE(manager.Find("sfx_city")->IsPlaying());
        // The next pass builds a new manager with the same ids, so this one is destroyed and a
        // frame is run before that.
        world_->Destroy(manager.gameObject());
        Frames(1);
    }
}

TEST_F(AudioSwitchesTest, AOneShotPlayingWhenSwitchedOffIsStoppedForGood) {
    AudioManager& manager = Standard();
    manager.SetSoundsEnabled(true);
    manager.PlaySound("sfx_jump");
    EXPECT_TRUE(manager.Find("sfx_jump")->IsPlaying());
    manager.SetSoundsEnabled(false);
    EXPECT_FALSE(manager.Find("sfx_jump")->IsPlaying());
    EXPECT_EQ(Count(VoiceEvent::Stop), 1u);
    // Unlike a loop, a one-shot is not taken up again: it stays silent and the Play count remains
    // 1.
    manager.SetSoundsEnabled(true);
    EXPECT_FALSE(manager.Find("sfx_jump")->IsPlaying());
    EXPECT_EQ(Count(VoiceEvent::Play), 1u);
}

TEST_F(AudioSwitchesTest, MusicHasItsOwnSwitch) {
    AudioManager& manager = Standard();
    manager.SetSoundsEnabled(true);
    manager.SetMusicEnabled(true);
    manager.PlaySound("music_main");
    manager.PlaySound("sfx_city");
    manager.SetMusicEnabled(false);
    EXPECT_FALSE(manager.Find("music_main")->IsPlaying());
    EXPECT_TRUE(manager.Find("sfx_city")->IsPlaying());
    // The switches now trade places, which shows that turning one group on does not revive the
    // other.
    manager.SetSoundsEnabled(false);
    manager.SetMusicEnabled(true);
    EXPECT_TRUE(manager.Find("music_main")->IsPlaying());
    EXPECT_FALSE(manager.Find("sfx_city")->IsPlaying());
}

TEST_F(AudioSwitchesTest, APersistentSoundStoppedWhileOffDoesNotStartLater) {
    AudioManager& manager = Standard();
    manager.PlaySound("sfx_ambience");
    // Stopping has to cancel the remembered request, although no voice is playing yet.
    manager.StopSound("sfx_ambience");
    manager.SetSoundsEnabled(true);
    EXPECT_TRUE(Played().empty());
}

}  // namespace
}  // namespace game::testing
