/*
 * Checks the shipped level sequences by walking levels 1 to 60 of each, comparing every scene
 * reference with its name and gathering the distinct scenes and location pictures seen on the way.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/asset_database.h"
#include "game/remote/assets_root.h"
#include "game/scenes/level_sequence_setup.h"
#include "game/scenes/scenes_asset_types.h"

namespace game::testing {
namespace {

class ShippedContentTest : public ::testing::Test {
protected:
    // Asset types must be registered before the first Load; the database member is already
    // constructed when this body runs.
    ShippedContentTest() { RegisterScenesAssetTypes(database_); }

    engine::assets::AssetDatabase database_{{.root = DefaultAssetsRoot()}};
};

TEST_F(ShippedContentTest, BothSequencesLoadAndEveryLevelNamesItsSceneAndPoints) {
    const struct {
        const char* id;
        int minimumLevels;
    } sequences[] = {{"sequences/level_sequence_0", 20}, {"sequences/level_sequence_1", 10}};
    for (const auto& expected : sequences) {
        auto loaded = database_.Load<LevelSequenceSetup>(expected.id);
        ASSERT_TRUE(loaded) << loaded.error();
        LevelSequenceSetup sequence = *loaded.value();
        EXPECT_GE(sequence.packs.size(), 2u) << expected.id;
        std::set<std::string> scenes;
        std::set<std::string> pictures;
        // Going well beyond the minimums of 20 and 10 is harmless, because the sets keep repeated
        // scenes and pictures once.
        for (int level = 1; level <= 60; ++level) {
            const LevelSetup& setup = sequence.GetLevel(level);
            EXPECT_EQ(setup.scene.sceneAsset.id, "scenes/" + setup.SceneName()) << level;
            EXPECT_GE(setup.GenerationInfos().size(), 8u) << level;
            EXPECT_LE(setup.GenerationInfos().size(), 14u) << level;
            scenes.insert(setup.SceneName());
            // Takes no level number, so it is read right after GetLevel for the same level.
            pictures.insert(sequence.GetCurrentLocationImage());
        }
        EXPECT_GE(static_cast<int>(scenes.size()), expected.minimumLevels) << expected.id;
        EXPECT_GE(pictures.size(), 2u) << expected.id;
    }
}

}  // namespace
}  // namespace game::testing
