/*
 * Checks the shipped audio assets against each other, loading them through an installed
 * GameContent. One test walks the sound manifest and compares each entry with the setup stored
 * under the same id; the other instantiates the manager template and looks up a fixed list of ids.
 * Asset types have to be registered before the first load, which the fixture's constructor takes
 * care of.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "audio_fixture.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/template_asset.h"
#include "engine/audio/audio_asset_types.h"
#include "engine/audio/sound_manifest.h"

namespace game::testing {
namespace {

// The game's own sound setups, checked against the clip manifest the clip tool writes from.
class ShippedSoundsTest : public AudioManagerTest {
protected:
    // Both sets of asset types are registered while the content is still held here, because
    // Install takes over ownership and leaves the local pointer empty.
    ShippedSoundsTest() {
        GameContentSettings settings;
        settings.assetsRoot = DefaultAssetsRoot();
        auto content = std::make_unique<GameContent>(*world_, settings);
        engine::audio::RegisterAudioAssetTypes(content->database());
        RegisterGameAudioAssetTypes(content->database());
        GameContent::Install(std::move(content));
    }
    // Reaches the database through the installed content, the only owner once the constructor has
    // finished.
    engine::assets::AssetDatabase& database() { return GameContent::Installed()->database(); }
};

TEST_F(ShippedSoundsTest, EverySetupPlaysTheClipsTheManifestListsForItsName) {
    const auto manifest = database().Load<engine::audio::SoundManifest>("audio/sounds");
    ASSERT_TRUE(manifest) << manifest.error();
    for (const auto& entry : manifest.value()->sounds) {
        // The entry's id doubles as the file name of the setup, so renaming a sound means changing
        // the manifest, the file and the id inside it together.
        const auto setup = database().Load<SoundSetup>("audio/setups/" + entry.id);
        ASSERT_TRUE(setup) << setup.error();
        EXPECT_EQ(setup.value()->Id(), entry.id);
        std::vector<std::string> clips;
        for (const ClipData& clip : setup.value()->Clips()) clips.push_back(clip.clip);
        // Compares whole vectors, so the order and number of clips matter as well as their names;
        // volume, pitch and the other clip settings are not compared.
        EXPECT_EQ(clips, entry.clips) << entry.id;
    }
}

TEST_F(ShippedSoundsTest, TheManagerTemplateKnowsEveryNameTheGamePlays) {
    const auto asset = database().Load<engine::assets::TemplateAsset>("audio/audio_manager");
    ASSERT_TRUE(asset) << asset.error();
    engine::GameObject& object = engine::assets::Instantiate(*world_, *asset.value());
    const AudioManager* manager = object.GetComponent<AudioManager>();
    ASSERT_NE(manager, nullptr);
    for (const char* id : {"sfx_city", "sfx_button_click", "sfx_button_click_close",
                           "sfx_result_item", "sfx_element_up", "sfx_element_down", "sfx_key_up",
                           "sfx_jump", "sfx_land", "sfx_power_up", "sfx_explosion_01",
                           "sfx_explosion_02", "sfx_punch", "sfx_kick", "sfx_step", "music_main"}) {
        EXPECT_NE(manager->Find(id), nullptr) << id;
    }
    // The counts come after the lookups, so they also cover messages logged while the template was
    // loaded and instantiated.
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace game::testing
