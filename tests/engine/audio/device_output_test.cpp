/*
 * Runs the audio system with device output under a driver picked through SDL's environment
 * variable. With the dummy driver, clips go through the real mixer path and no recorder exists.
 * With an unknown driver, the system has to fall back to the null output and log one warning.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <optional>
#include <string>

#include "audio_fixture.h"
#include "engine/core/log.h"

namespace engine::audio::testing {
namespace {

// Sets SDL's audio driver for one test and puts the old choice back.
class AudioDriverChoice {
public:
    explicit AudioDriverChoice(const char* driver) {
        // The old value is copied into a string because the pointer from getenv may not survive
        // the setenv below. An unset variable leaves old_ empty, and the destructor then unsets it
        // again.
        if (const char* old = getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriverChoice() {
        if (old_) {
            setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }
    AudioDriverChoice(const AudioDriverChoice&) = delete;
    AudioDriverChoice& operator=(const AudioDriverChoice&) = delete;

private:
    std::optional<std::string> old_;
};

TEST(DeviceOutputTest, ClipsPlayOnTheDeviceAtAnyPitch) {
    // Declared before the world, so it is destroyed after it and the driver choice holds for the
    // world's whole life.
    AudioDriverChoice dummy("dummy");
    ClipFolder clips;
    clips.Add("half", 0.5);
    World world;
    AudioSystem& system =
        AudioSystem::Start(world, {.clipsRoot = clips.path(), .output = AudioOutput::Device});
    ASSERT_EQ(system.recorder(), nullptr);
    EXPECT_EQ(system.output().name(), "SDL_mixer (dummy)");

    auto& source = world.CreateObject("Speaker").AddComponent<AudioSource>();
    source.SetClip("half");
    for (const float pitch : {1.0f, 2.0f, 0.5f}) {
        source.SetPitch(pitch);
        source.Play();
        source.PlayOneShot("half", 0.5f);
        world.Step(1.0f / 60.0f);
        EXPECT_TRUE(source.isPlaying()) << pitch;
        source.Pause();
        source.UnPause();
    }
    // At the last pitch of 0.5 the 0.5 s clip lasts 1 s; 121 frames of 1/60 s come to just over 2
    // s, well past its end.
    for (int frame = 0; frame < 121; ++frame) world.Step(1.0f / 60.0f);
    EXPECT_FALSE(source.isPlaying());
}

TEST(DeviceOutputTest, NoDeviceMeansSilenceWithOneWarning) {
    AudioDriverChoice missing("no_such_driver");
    ClipFolder clips;
    LogCapture log;
    World world;
    AudioSystem& system =
        AudioSystem::Start(world, {.clipsRoot = clips.path(), .output = AudioOutput::Device});
    EXPECT_NE(system.recorder(), nullptr);
    EXPECT_EQ(system.output().name(), "null");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No sound device"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace engine::audio::testing
