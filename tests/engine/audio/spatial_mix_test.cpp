#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/spatial_mix.h"

namespace engine::audio::testing {
namespace {

TEST(SpatialMixTest, VolumeFallsOffWithDistanceAsFarAsTheBlendSays) {
    struct Case {
        float blend;
        float distance;
        float volume;
    };
    const Case cases[] = {
        {0.0f, 50.0f, 0.8f},  {1.0f, 0.0f, 0.8f},          {1.0f, 0.5f, 0.8f},
        {1.0f, 1.0f, 0.8f},   {1.0f, 2.0f, 0.4f},          {1.0f, 10.0f, 0.08f},
        {0.5f, 10.0f, 0.44f}, {1.0f, 1000.0f, 0.8f / 500}, {2.0f, 2.0f, 0.4f},
    };
    for (const Case& c : cases) {
        const SoundPlacement sound{
            .position = {0, 0, c.distance}, .volume = 0.8f, .spatialBlend = c.blend};
        EXPECT_NEAR(MixFor(sound, Ears{}).volume, c.volume, 1e-6f)
            << c.blend << " at " << c.distance;
    }
}

TEST(SpatialMixTest, ASoundPansTowardsTheSideItIsOn) {
    struct Case {
        Vector3 position;
        Vector3 earsRight;
        float blend;
        float pan;
    };
    const Case cases[] = {
        {{5, 0, 0}, {1, 0, 0}, 1.0f, 1.0f},   {{-5, 0, 0}, {1, 0, 0}, 1.0f, -1.0f},
        {{5, 0, 0}, {-1, 0, 0}, 1.0f, -1.0f}, {{0, 0, 5}, {1, 0, 0}, 1.0f, 0.0f},
        {{5, 0, 0}, {1, 0, 0}, 0.5f, 0.5f},   {{5, 0, 0}, {1, 0, 0}, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        const SoundPlacement sound{.position = c.position, .spatialBlend = c.blend};
        EXPECT_NEAR(MixFor(sound, Ears{.right = c.earsRight}).pan, c.pan, 1e-6f);
    }
}

TEST(SpatialMixTest, WithNoEarsEverySoundIsPlain) {
    const SoundPlacement sound{.position = {40, 0, 0}, .volume = 0.7f, .spatialBlend = 1.0f};
    EXPECT_EQ(MixFor(sound, std::nullopt), (VoiceMix{0.7f, 0.0f}));
}

TEST_F(AudioTest, SpatialSourcesAreHeardFromTheListener) {
    GameObject& ears = world_->CreateObject("Camera");
    ears.transform().SetPosition({0, 0, -2});
    ears.AddComponent<AudioListener>();
    AudioSource& near = Source("half", true);
    AudioSource& far = Source("half", true);
    for (AudioSource* source : {&near, &far}) source->SetSpatialBlend(1.0f);
    far.transform().SetPosition({0, 0, 18});
    near.Play();
    far.Play();

    const auto plays = recorder().RecordsOf(VoiceEvent::Play);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_NEAR(plays[0].volume, 0.5f, 1e-6f);
    EXPECT_NEAR(plays[1].volume, 0.05f, 1e-6f);

    far.transform().SetPosition({0, 0, 2});
    Frames(1);
    EXPECT_NEAR(recorder().MixOf(plays[1].voice)->volume, 0.25f, 1e-6f);
    world_->Destroy(ears);
    Frames(2);  // the listener goes at the end of the first frame
    EXPECT_NEAR(recorder().MixOf(plays[1].voice)->volume, 1.0f, 1e-6f);
}

}  // namespace
}  // namespace engine::audio::testing
