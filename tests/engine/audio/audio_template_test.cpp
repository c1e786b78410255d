/*
 * Takes an audio source from a JSON template to a recorded play: the file is written to the
 * fixture's clip folder, loaded through a database rooted there, and instantiated into the world.
 * The recorder and the new component then show whether the file's field values arrived.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "audio_fixture.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/instantiate.h"
#include "engine/audio/audio_asset_types.h"

namespace engine::audio::testing {
namespace {

TEST_F(AudioTest, ASourceFromATemplatePlaysItsDesignTimeClipOnAwake) {
    std::filesystem::create_directories(clips_.path() / "templates");
    // The stream is a temporary, so the file is closed when this statement ends, before the
    // database reads it.
    std::ofstream(clips_.path() / "templates/speaker.json") << R"({
        "type": "Template",
        "root": {"name": "Speaker", "components": [
            {"type": "AudioSource", "fields": {"clip": "half", "volume": 0.3, "loop": true,
                                               "spatialBlend": 0.7}},
            {"type": "AudioListener"}]}
    })";
    assets::AssetDatabase database({.root = clips_.path()});
    RegisterAudioAssetTypes(database);
    auto speaker = database.Load<assets::TemplateAsset>("templates/speaker");
    ASSERT_TRUE(speaker) << speaker.error();

    GameObject& made = assets::Instantiate(*world_, *speaker.value());

    // Nothing calls Play() or steps a frame, so the one record must come from instantiation
    // itself.
    ASSERT_EQ(recorder().records().size(), 1u);
    EXPECT_EQ(recorder().records()[0].clip, "half");
    EXPECT_FLOAT_EQ(recorder().records()[0].volume, 0.3f);
    EXPECT_TRUE(recorder().records()[0].loop);
    EXPECT_FLOAT_EQ(made.GetComponent<AudioSource>()->spatialBlend(), 0.7f);
}

}  // namespace
}  // namespace engine::audio::testing
