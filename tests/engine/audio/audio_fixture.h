/*
 * Gives audio tests a world with a running audio system whose backend records events, plus clips
 * of known length. Source builds a speaker and Frames advances time, after which tests read the
 * recorder.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "clip_folder.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/world.h"

namespace engine::audio::testing {

// A world whose sound is recorded, with a folder of clips: "half" lasts 0.5 s, "tick" 0.1 s.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        clips_.Add("half", 0.5);
        clips_.Add("tick", 0.1);
        system_ = &AudioSystem::Start(*world_, {.clipsRoot = clips_.path()});
        // Recording is switched on before a test can play anything, so the first event is kept
        // too.
        system_->recorder()->KeepRecords();
    }

    NullAudioBackend& recorder() { return *system_->recorder(); }

    // The clip is set on an already active object; tests that need it in place at waking build an
    // inactive one instead.
    AudioSource& Source(const std::string& clip, bool loop = false) {
        GameObject& object = world_->CreateObject("Speaker");
        auto& source = object.AddComponent<AudioSource>();
        source.SetClip(clip);
        source.SetLoop(loop);
        return source;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world_->Step(1.0f / 60.0f);
    }

    // Declared before the world, so the folder outlives it.
    ClipFolder clips_;
    std::unique_ptr<World> world_ = std::make_unique<World>();
    AudioSystem* system_ = nullptr;
};

}  // namespace engine::audio::testing
