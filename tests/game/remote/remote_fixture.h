/*
 * Common ground for the remote tests: it owns the world, the SDK configuration, the data folder
 * and the log capture, and drives time in frames of 1/60 s. Tests adjust the configuration before
 * they start the SDK, and may replace the world to begin again within one test. The folder and
 * configuration survive such a replacement.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/publishing_sdk.h"
#include "game/remote/assets_root.h"
#include "game/remote/default_remote_data.h"
#include "game/remote/remote_asset_types.h"
#include "tests/support/test_boot.h"

namespace game::testing {

// A world over an empty in-memory store, a fresh data folder, and helpers to start the
// publishing SDK and to place the start-up scene's DefaultRemoteData.
class RemoteTest : public ::testing::Test {
protected:
    RemoteTest() {
        configuration_.initializationDelay = 0.5;
        configuration_.advertLoadTime = 0.5;
        configuration_.advertDuration = 1.0;
    }
    // Members are destroyed in reverse order, which would end the log capture before the world.
    // Resetting the world here lets it shut down while the other members still exist.
    ~RemoteTest() override { world_.reset(); }

    engine::PublishingSdk& StartSdk() {
        return engine::PublishingSdk::Start(*world_, configuration_);
    }
    void StartSdkWithRemote(const std::string& remoteJson) {
        // The path stays in the configuration, so a later start within the same test uses it too.
        configuration_.remoteConfigFile = boot_.WriteRemote(remoteJson);
        StartSdk();
    }

    // The start-up scene's object with the authored assets loaded.
    DefaultRemoteData& AddDefaults() {
        auto& object = world_->CreateObjectInScene("DefaultRemoteData", world_->persistentScene());
        auto& defaults = object.AddComponent<DefaultRemoteData>();
        defaults.LoadAuthoredAssets(database_);
        return defaults;
    }

    void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 1.1 s gives 66.5, cut to 66 frames, and 0.45 s
        // gives 27.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            world_->Step(1.0f / 60.0f);
        }
    }

    // Reads the file anew on each call and keeps the order of lines. A missing file yields an
    // empty list, and the ordered JSON type keeps the keys as written, so dump() can be compared
    // as text.
    std::vector<nlohmann::ordered_json> AnalyticsLines(const std::string& event) const {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream file(boot_.folder() / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            auto parsed = nlohmann::ordered_json::parse(line);
            if (parsed["event"] == event) lines.push_back(std::move(parsed));
        }
        return lines;
    }

    static engine::assets::AssetDatabase& ShippedAssets() {
        static engine::assets::AssetDatabase database({.root = DefaultAssetsRoot()});
        // The comma expression ties the registration to the initialisation of a static, so it runs
        // once, after the database is built, however many tests ask for it.
        static const bool registered = (RegisterRemoteAssetTypes(database), true);
        std::ignore = registered;
        return database;
    }

    engine::assets::AssetDatabase& database_ = ShippedAssets();
    testing_support::TestBoot boot_{"remote"};
    engine::SdkConfiguration configuration_ = boot_.Configuration();
    std::unique_ptr<engine::World> world_ = std::make_unique<engine::World>();
    engine::LogCapture log_;
};

}  // namespace game::testing
