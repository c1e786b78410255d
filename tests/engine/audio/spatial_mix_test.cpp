/*
 * Covers the volume and pan of a sound relative to the ears, first as plain calls to MixFor with
 * made-up placements, then through a world with a real listener and sources. The world tests read
 * the mix at the first play from the recorder's play records, and later mixes by voice id after a
 * frame has run.
 */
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
    // At full blend the volume is divided by the distance, which counts as at least 1 and at most
    // 500. A blend between 0 and 1 mixes that with the plain volume: at blend 0.5 and distance 10
    // it is halfway between 0.8 and 0.08, which is 0.44. A blend of 2 acts as 1.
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
    // Pan is +1 when the sound lies along the ears' right vector and -1 when it lies opposite, so
    // reversing that vector flips the sign. A sound straight ahead is centred, and the blend
    // scales the result: 0.5 gives half the pan.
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
    // The sound is far off and fully spatial, so any distance or side effect would show in the
    // result.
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
    // The listener stands at z = -2, so the near source is 2 away (1/2 = 0.5) and the far one at z
    // = 18 is 20 away (1/20 = 0.05).
    EXPECT_NEAR(plays[0].volume, 0.5f, 1e-6f);
    EXPECT_NEAR(plays[1].volume, 0.05f, 1e-6f);

    far.transform().SetPosition({0, 0, 2});
    Frames(1);
    // The voice is already playing, so the move must reach it through the frame update: 4 away
    // gives 0.25.
    EXPECT_NEAR(recorder().MixOf(plays[1].voice)->volume, 0.25f, 1e-6f);
    world_->Destroy(ears);
    Frames(2);  // the listener goes at the end of the first frame
    EXPECT_NEAR(recorder().MixOf(plays[1].voice)->volume, 1.0f, 1e-6f);
}

// The ears are the listener's own: where it stands and which way it faces, as they change.
TEST_F(AudioTest, ASoundIsPannedByWhereTheListenerStandsAndFaces) {
    GameObject& ears = world_->CreateObject("Camera");
    ears.AddComponent<AudioListener>();
    AudioSource& speaker = Source("half", true);
    speaker.SetSpatialBlend(1.0f);
    speaker.transform().SetPosition({10, 0, 0});
    speaker.Play();
    const VoiceId voice = recorder().RecordsOf(VoiceEvent::Play).at(0).voice;

    struct Case {
        const char* listener;
        Vector3 position;
        float yaw;
        float volume;
        float pan;
    };
    // Turning by 90 degrees faces the ears along +x, with their right side along -z. In the last
    // case the sound is offset by -8 in z, so it is fully on the right at 1/8 = 0.125. At x = 15
    // the listener has passed the sound, which is then 5 away on the left: volume 0.2, pan -1.
    const Case cases[] = {
        {"at the origin facing +z", {0, 0, 0}, 0, 0.1f, 1.0f},
        {"turned round", {0, 0, 0}, 180, 0.1f, -1.0f},
        {"facing the sound", {0, 0, 0}, 90, 0.1f, 0.0f},
        {"facing away from it", {0, 0, 0}, -90, 0.1f, 0.0f},
        {"past it, facing +z", {15, 0, 0}, 0, 0.2f, -1.0f},
        {"4 before it, facing it", {6, 0, 0}, 90, 0.25f, 0.0f},
        {"8 from it with it on the right", {10, 0, 8}, 90, 0.125f, 1.0f},
    };
    for (const Case& c : cases) {
        ears.transform().SetPositionAndRotation(c.position, math::Euler(0, c.yaw, 0));
        Frames(1);
        const auto mix = recorder().MixOf(voice);
        ASSERT_TRUE(mix.has_value()) << c.listener;
        EXPECT_NEAR(mix->volume, c.volume, 1e-4f) << c.listener;
        EXPECT_NEAR(mix->pan, c.pan, 1e-4f) << c.listener;
    }
}

}  // namespace
}  // namespace engine::audio::testing
