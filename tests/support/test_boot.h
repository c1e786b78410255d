#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/world.h"
#include "engine/platform/publishing_sdk.h"
#include "engine/platform/sdk_configuration.h"
#include "engine/storage/key_value_store.h"
#include "game/remote/default_remote_data.h"

namespace testing_support {

// What a game test starts from: a fresh data folder and an empty in-memory store, and on request
// a world brought up like the start-up scene does it, the publishing SDK reading a remote
// configuration file and the default remote data that builds the game's configuration from it.
// The folder goes with everything in it, and the store with it.
class TestBoot {
public:
    explicit TestBoot(const std::string& name) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        folder_ = mkdtemp(pattern.data());
        EmptyStore();
    }
    ~TestBoot() {
        engine::KeyValueStore::InstallDevice(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TestBoot(const TestBoot&) = delete;
    TestBoot& operator=(const TestBoot&) = delete;

    const std::filesystem::path& folder() const { return folder_; }

    // A save as a first run of the app finds it.
    static void EmptyStore() {
        engine::KeyValueStore::InstallDevice(engine::KeyValueStore::InMemory());
    }

    // The SDK's settings with the analytics log kept in the folder.
    engine::SdkConfiguration Configuration() const {
        engine::SdkConfiguration configuration;
        configuration.dataFolder = folder_;
        return configuration;
    }

    std::filesystem::path WriteRemote(const std::string& remoteJson) const {
        const std::filesystem::path file = folder_ / "remote.json";
        std::ofstream(file) << remoteJson;
        return file;
    }

    // The SDK on this remote configuration, and the start-up scene's DefaultRemoteData.
    game::DefaultRemoteData& Start(engine::World& world, engine::SdkConfiguration configuration,
                                   const std::string& remoteJson) const {
        configuration.remoteConfigFile = WriteRemote(remoteJson);
        engine::PublishingSdk::Start(world, configuration);
        return world.CreateObjectInScene("DefaultRemoteData", world.persistentScene())
            .AddComponent<game::DefaultRemoteData>();
    }

private:
    std::filesystem::path folder_;
};

}  // namespace testing_support
