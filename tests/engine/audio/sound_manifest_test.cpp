/*
 * Checks the shipped sound manifest against the clip folder in both directions. The fixture loads
 * the manifest through an asset database and opens the clip folder as a library. The tests then go
 * from manifest entries to their clips, and from the WAV files on disk back to the manifest.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/audio/audio_asset_types.h"
#include "engine/audio/audio_clip_library.h"
#include "engine/audio/sound_manifest.h"

namespace engine::audio::testing {
namespace {

// The game's own manifest and clip folder, as shipped.
class ShippedSoundsTest : public ::testing::Test {
protected:
    ShippedSoundsTest() {
        RegisterAudioAssetTypes(database_);
        auto loaded = database_.Load<SoundManifest>("audio/sounds");
        // ASSERT_ macros return from the function and so cannot be used in a constructor. A failed
        // load is reported here and leaves manifest_ empty.
        EXPECT_TRUE(loaded) << loaded.error();
        if (loaded) manifest_ = *loaded.value();
    }

    assets::AssetDatabase database_{{.root = GAME_ASSETS_DIR}};
    AudioClipLibrary clips_{std::filesystem::path(GAME_ASSETS_DIR) / "audio"};
    SoundManifest manifest_;
};

TEST_F(ShippedSoundsTest, EveryNameIsUniqueInOneGroupAndHasClips) {
    ASSERT_FALSE(manifest_.sounds.empty());
    std::set<std::string> ids;
    for (const SoundEntry& sound : manifest_.sounds) {
        // insert() returns false in second when the id is already in the set.
        EXPECT_TRUE(ids.insert(sound.id).second) << sound.id << " is listed twice";
        const bool effect = sound.id.find("sfx") != std::string::npos;
        const bool music = sound.id.find("music") != std::string::npos;
        // The two flags differ only when exactly one of the words occurs in the id; an id with
        // both or neither makes them equal and fails.
        EXPECT_NE(effect, music) << sound.id << " must name exactly one of the groups";
        EXPECT_FALSE(sound.clips.empty()) << sound.id;
    }
}

TEST_F(ShippedSoundsTest, EveryClipIsASmallReadableWav) {
    for (const SoundEntry& sound : manifest_.sounds) {
        for (const std::string& name : sound.clips) {
            const auto& clip = clips_.Load(name);
            ASSERT_TRUE(clip) << sound.id << ": " << clip.error();
            EXPECT_EQ(clip.value()->sampleRate, 22050) << name;
            EXPECT_EQ(clip.value()->channels, 1) << name;
            EXPECT_GT(clip.value()->length(), 0.02) << name;
            EXPECT_LT(clip.value()->length(), 10.0) << name;
        }
    }
}

TEST_F(ShippedSoundsTest, EveryClipFileIsNamedByTheManifest) {
    std::set<std::string> named;
    for (const SoundEntry& sound : manifest_.sounds)
        named.insert(sound.clips.begin(), sound.clips.end());
    // Looks only at files directly in the folder, as directory_iterator does not descend. The stem
    // drops ".wav", so "hit.wav" must be listed as "hit".
    for (const auto& entry : std::filesystem::directory_iterator(clips_.root())) {
        if (entry.path().extension() == ".wav") {
            EXPECT_TRUE(named.contains(entry.path().stem().string())) << entry.path();
        }
    }
}

}  // namespace
}  // namespace engine::audio::testing
