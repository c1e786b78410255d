/*
 * Checks how a source's calls turn into voices, by comparing its own state with the events and
 * voice count that the recorder holds. Time moves in steps of 1/60 s, so clip lengths become frame
 * counts: the half-second clip lasts 30 frames at normal pitch. Most tests use the shared fixture,
 * while the last builds a bare world to show a source without an audio system.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio_fixture.h"
#include "engine/core/load_failure.h"
#include "engine/core/log.h"

namespace engine::audio::testing {
namespace {

using ::testing::DoubleNear;

TEST_F(AudioTest, PlayIsRecordedWithItsClipVolumeLoopAndFrame) {
    AudioSource& source = Source("half", true);
    source.SetVolume(0.4f);
    Frames(3);
    source.Play();

    ASSERT_EQ(recorder().records().size(), 1u);
    const VoiceRecord& play = recorder().records()[0];
    EXPECT_EQ(play.event, VoiceEvent::Play);
    EXPECT_EQ(play.clip, "half");
    EXPECT_FLOAT_EQ(play.volume, 0.4f);
    EXPECT_FLOAT_EQ(play.pitch, 1.0f);
    EXPECT_TRUE(play.loop);
    // Three steps were taken before Play, so the event carries frame 3.
    EXPECT_EQ(play.frame, 3u);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, AClipPlaysForItsLengthOverItsPitch) {
    struct Case {
        float pitch;
        int frames;  // 0.5 s at 60 frames a second, divided by the pitch
    };
    // Frames are 0.5 * 60 / pitch, which gives 30, 15 and 60.
    for (const Case& c : {Case{1.0f, 30}, {2.0f, 15}, {0.5f, 60}}) {
        AudioSource& source = Source("half");
        source.SetPitch(c.pitch);
        source.Play();
        Frames(c.frames - 1);
        EXPECT_TRUE(source.isPlaying()) << c.pitch;
        // Time counts position in the clip, not time elapsed: at pitch 2, 14 frames give 14 * 2 /
        // 60, about 0.467 s.
        EXPECT_THAT(source.time(), DoubleNear((c.frames - 1) * c.pitch / 60.0, 1e-4));
        // Two frames go one past the computed end, so rounding at the boundary does not decide the
        // outcome.
        Frames(2);
        EXPECT_FALSE(source.isPlaying()) << c.pitch;
        EXPECT_EQ(recorder().voiceCount(), 0) << c.pitch;
        // A clip that runs out is recorded as a stop, just like one stopped by a call.
        EXPECT_EQ(recorder().records().back().event, VoiceEvent::Stop);
    }
}

TEST_F(AudioTest, ALoopKeepsPlayingAndWrapsItsTime) {
    AudioSource& source = Source("half", true);
    source.Play();
    Frames(45);
    EXPECT_TRUE(source.isPlaying());
    // 45 frames are 0.75 s, and taking away one length of 0.5 s leaves 0.25. Wrapping does not
    // record a second play.
    EXPECT_THAT(source.time(), DoubleNear(0.25, 1e-4));
    EXPECT_EQ(recorder().RecordsOf(VoiceEvent::Play).size(), 1u);
}

TEST_F(AudioTest, OneShotsPlayOverTheClipWithoutCountingAsPlaying) {
    AudioSource& source = Source("half");
    source.SetVolume(0.8f);
    source.PlayOneShot("tick", 0.5f);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    source.PlayOneShot("tick");

    const auto plays = recorder().RecordsOf(VoiceEvent::Play);
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].clip, "tick");
    // The one-shot's scale multiplies the source's volume: 0.8 * 0.5 = 0.4. Without a scale, the
    // later tick plays at the full 0.8.
    EXPECT_FLOAT_EQ(plays[0].volume, 0.4f);
    EXPECT_FALSE(plays[0].loop);
    EXPECT_EQ(plays[1].clip, "half");
    EXPECT_FLOAT_EQ(plays[2].volume, 0.8f);
    // Nine frames are 0.15 s, longer than the tick's 0.1 s and shorter than the clip's 0.5 s.
    Frames(9);  // the ticks end, the clip plays on
    EXPECT_EQ(recorder().voiceCount(), 1);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, StopEndsTheClipAndItsOneShots) {
    AudioSource& source = Source("half", true);
    source.Play();
    source.PlayOneShot("tick");
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0);
    EXPECT_EQ(recorder().voiceCount(), 0);
    // One stop is for the looping clip and one for the tick, so a one-shot does not outlive Stop.
    EXPECT_EQ(recorder().RecordsOf(VoiceEvent::Stop).size(), 2u);
}

// Twelve frames put the clip at 0.2 s, the 30 paused frames add nothing, and six more bring it to
// 0.3 s. Play on a paused source resumes it as UnPause does, so the recorder counts one play and
// one resume for each pass.
TEST_F(AudioTest, APausedClipHoldsItsPlaceUntilPlayedOrUnpaused) {
    for (const bool byPlay : {true, false}) {
        AudioSource& source = Source("half", true);
        source.Play();
        Frames(12);
        source.Pause();
        EXPECT_FALSE(source.isPlaying());
        Frames(30);
        EXPECT_THAT(source.time(), DoubleNear(0.2, 1e-4));
        if (byPlay) {
            source.Play();
        } else {
            source.UnPause();
        }
        Frames(6);
        EXPECT_TRUE(source.isPlaying());
        EXPECT_THAT(source.time(), DoubleNear(0.3, 1e-4));
        // Ends the loop before the next pass makes a source of its own.
        source.Stop();
    }
    EXPECT_EQ(recorder().RecordsOf(VoiceEvent::Pause).size(), 2u);
    EXPECT_EQ(recorder().RecordsOf(VoiceEvent::Resume).size(), 2u);
    EXPECT_EQ(recorder().RecordsOf(VoiceEvent::Play).size(), 2u);
}

TEST_F(AudioTest, PlayingAgainRestartsFromTheBeginning) {
    AudioSource& source = Source("half");
    source.Play();
    Frames(12);
    source.Play();
    EXPECT_EQ(source.time(), 0.0);
    EXPECT_EQ(recorder().voiceCount(), 1);
    // Unlike after a pause, Play on a running clip stops the old voice and starts a new one, so
    // voices do not pile up.
    EXPECT_EQ(recorder().RecordsOf(VoiceEvent::Stop).size(), 1u);
}

TEST_F(AudioTest, ASourceThatGoesAwayFallsSilent) {
    enum class Away { Destroyed, Disabled, Deactivated };
    for (const Away away : {Away::Destroyed, Away::Disabled, Away::Deactivated}) {
        // A looping clip does not end by itself, so silence after the step must come from the
        // source going away.
        AudioSource& source = Source("half", true);
        source.Play();
        switch (away) {
            case Away::Destroyed: world_->Destroy(source.gameObject()); break;
            case Away::Disabled: source.SetEnabled(false); break;
            case Away::Deactivated: source.gameObject().SetActive(false); break;
        }
        Frames(1);
        EXPECT_EQ(recorder().voiceCount(), 0) << static_cast<int>(away);
    }
}

TEST_F(AudioTest, PlayOnAwakePlaysWhenTheSourceComesAlive) {
    for (const bool playOnAwake : {true, false}) {
        GameObject& object = world_->CreateObject("Speaker");
        // Inactive while it is set up, so the clip and the flag are in place when the source comes
        // alive. Activating it then plays within the call, with no step needed.
        object.SetActive(false);
        auto& source = object.AddComponent<AudioSource>();
        source.SetClip("half");
        source.SetPlayOnAwake(playOnAwake);
        object.SetActive(true);
        EXPECT_EQ(source.isPlaying(), playOnAwake);
    }
}

TEST_F(AudioTest, AnUnreadableClipIsReportedOnceAndStaysSilent) {
    LogCapture log;
    AudioSource& source = Source("missing");
    source.Play();
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(recorder().records().empty());
    // Two plays of the same missing clip log one error, and neither reaches the recorder.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "missing.wav: cannot be opened"));
}

TEST_F(AudioTest, TheClipASourceWakesWithIsReadThenAndAnUnreadableOneReportedUnplayed) {
    // Sixteen zero bytes make a file that opens but has no valid header. Write takes the full file
    // name, while clips are set without the extension.
    clips_.Write("damaged.wav", std::vector<std::byte>(16));
    for (const char* clip : {"half", "missing", "damaged"}) {
        GameObject& object = world_->CreateObject("Speaker");
        object.SetActive(false);
        auto& source = object.AddComponent<AudioSource>();
        source.SetClip(clip);
        // With playing on waking turned off, the failures below can come only from reading the
        // clip when the source wakes.
        source.SetPlayOnAwake(false);
        object.SetActive(true);
    }
    EXPECT_TRUE(recorder().records().empty());
    const std::string folder = clips_.path().string() + "/";
    // The failures are listed in the order the sources woke, and the readable clip adds none.
    EXPECT_EQ(LoadFailure::All(*world_),
              (std::vector<std::string>{folder + "missing.wav: cannot be opened",
                                        folder + "damaged.wav: not a RIFF/WAVE file"}));
}

TEST_F(AudioTest, VolumeAndMuteAreFollowedWhilePlaying) {
    AudioSource& source = Source("half", true);
    source.Play();
    const VoiceId voice = recorder().records()[0].voice;
    source.SetVolume(0.5f);
    // A step is taken after each change before the voice's mix is read.
    Frames(1);
    EXPECT_FLOAT_EQ(recorder().MixOf(voice)->volume, 0.5f);
    source.SetMute(true);
    Frames(1);
    // Muting brings the voice to zero volume but keeps it running, so the source still counts as
    // playing.
    EXPECT_FLOAT_EQ(recorder().MixOf(voice)->volume, 0.0f);
    EXPECT_TRUE(source.isPlaying());
}

// Uses a plain TEST because the fixture would start an audio system. Play and the step must both
// pass without one.
TEST(AudioWithoutSystemTest, ASourceIsSilentWhenNoAudioSystemRuns) {
    World world;
    auto& source = world.CreateObject("Speaker").AddComponent<AudioSource>();
    source.SetClip("half");
    source.Play();
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(world.System<AudioSystem>(), nullptr);
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace engine::audio::testing
