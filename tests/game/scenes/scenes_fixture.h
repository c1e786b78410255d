#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/publishing_sdk.h"
#include "engine/ui/ui_assets.h"
#include "game/persistence/player_data.h"
#include "game/scenes/game_content.h"
#include "game/scenes/scenes_asset_types.h"
#include "tests/support/test_boot.h"

namespace game::testing {

// A world with the game content installed over a fresh asset folder that each test fills
// with the few files it needs, and an empty in-memory save.
class ScenesTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    ~ScenesTest() override {
        GameContent::Install(nullptr);
        world_.reset();
    }

    void WriteAsset(const std::string& id, const std::string& json) const {
        const auto file = root_ / (id + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    static std::string Numbered(const char* prefix, int number) {
        char text[32];
        std::snprintf(text, sizeof text, "%s%02d", prefix, number);
        return text;
    }

    // Levels 1..count, each in its own scene "Level_NN" of one object.
    void WriteLevels(int count) const {
        for (int n = 1; n <= count; ++n) {
            const std::string scene = Numbered("Level_", n);
            WriteAsset("scenes/" + scene, R"({"type": "Scene", "objects": [{"name": "Road"}]})");
            WriteAsset(Numbered("levels/level_", n),
                       R"({"type": "LevelSetup", "scene": {"sceneName": ")" + scene +
                           R"("}, "generationInfos": []})");
        }
    }

    // A sequence of packs of locations; each location lists its level numbers and is pictured
    // "P<pack>L<location>" (both from 1).
    void WriteSequence(const std::string& id,
                       const std::vector<std::vector<std::vector<int>>>& packs,
                       const std::string& data = R"({"levelsToNewElement": [3, 5]})") const {
        std::string packRefs;
        for (std::size_t p = 0; p < packs.size(); ++p) {
            std::string locationRefs;
            for (std::size_t l = 0; l < packs[p].size(); ++l) {
                const std::string picture =
                    "P" + std::to_string(p + 1) + "L" + std::to_string(l + 1);
                std::string levelRefs;
                for (const int level : packs[p][l]) {
                    levelRefs += (levelRefs.empty() ? "" : ", ") + std::string(R"({"id": ")") +
                                 Numbered("levels/level_", level) + "\"}";
                }
                const std::string locationId = id + "_locations/" + picture;
                WriteAsset(locationId, R"({"type": "LocationLevelSetup", "levels": [)" + levelRefs +
                                           R"(], "currentLocationSprite": ")" + picture + "\"}");
                locationRefs += (locationRefs.empty() ? "" : ", ") + std::string(R"({"id": ")") +
                                locationId + "\"}";
            }
            const std::string packId = id + "_packs/P" + std::to_string(p + 1);
            WriteAsset(packId,
                       R"({"type": "LocationPackSetup", "locations": [)" + locationRefs + "]}");
            packRefs +=
                (packRefs.empty() ? "" : ", ") + std::string(R"({"id": ")") + packId + "\"}";
        }
        WriteAsset(id, R"({"type": "LevelSequence", "data": )" + data + R"(, "packs": [)" +
                           packRefs + "]}");
    }

    GameContent& InstallContent(engine::assets::AddressablesSettings addressables = {}) {
        auto content = std::make_unique<GameContent>(
            *world_, GameContentSettings{
                         .assetsRoot = root_, .sceneLoad = {}, .addressables = addressables});
        engine::ui::RegisterUiAssets(content->database());
        RegisterScenesAssetTypes(content->database());
        if (std::filesystem::exists(root_ / "scenes")) {
            const auto registered = content->scenes().RegisterScenes("scenes");
            EXPECT_TRUE(registered) << registered.error();
        }
        GameContent::Install(std::move(content));
        return *GameContent::Installed();
    }

    // The remote configuration's values (a JSON object) from an SDK that is up at once, and the
    // start-up scene's defaults that build the configuration.
    void StartSdkWithRemote(const std::string& remoteJson, double initializationDelay = 0.0) {
        engine::SdkConfiguration configuration;
        configuration.initializationDelay = initializationDelay;
        boot_.Start(*world_, configuration, remoteJson);
    }

    // A fresh world with an empty save. The old world goes first: a world destroyed while
    // another is current would not see its own objects.
    void NewWorld() {
        GameContent::Install(nullptr);
        world_.reset();
        world_ = std::make_unique<engine::World>();
        testing_support::TestBoot::EmptyStore();
    }

    void StoreLevel(int level) { PlayerData::Instance().level.SetValue(level); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world_->Step(kFrame);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    // The assets folder; the SDK keeps no log in it.
    testing_support::TestBoot boot_{"scenes"};
    const std::filesystem::path root_ = boot_.folder();
    std::unique_ptr<engine::World> world_ = std::make_unique<engine::World>();
    engine::LogCapture log_;
};

}  // namespace game::testing
