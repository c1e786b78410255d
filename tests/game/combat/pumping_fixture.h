#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/device_clock.h"
#include "engine/platform/publishing_sdk.h"
#include "engine/storage/key_value_store.h"
#include "game/combat/enemy_pumping_controller.h"
#include "game/combat/player_pumping_controller.h"
#include "game/core/game_event_manager.h"
#include "game/persistence/player_data.h"
#include "game/remote/default_remote_data.h"

namespace game::testing {

// A level scene with both upgrade controllers, the publishing SDK on a remote configuration
// and the device clock at a fixed moment; records the upgrade buttons announced on the bus.
class PumpingTest : public ::testing::Test {
protected:
    PumpingTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pumping-XXXXXX").string();
        dataDir_ = mkdtemp(pattern.data());
        engine::KeyValueStore::InstallDevice(engine::KeyValueStore::InMemory());
        SetClock("2026-06-01 12:00:00");
    }
    ~PumpingTest() override {
        world_.reset();
        engine::DeviceClock::InstallDevice(nullptr);
        engine::KeyValueStore::InstallDevice(nullptr);
        std::filesystem::remove_all(dataDir_);
    }

    static void SetClock(const char* text) {
        engine::DeviceClock::InstallDevice(
            engine::DeviceClock::StartingAt(engine::DateTime::Parse(text).value()));
    }

    // playerPumping and enemyPumping are record JSON texts; advertPolicy decides availability.
    // moreRemote: further members of the remote configuration, each a record name and text.
    PlayerPumpingController& Start(
        const std::string& playerPumping, const std::string& enemyPumping = "{}",
        const std::vector<std::pair<std::string, std::string>>& moreRemote = {}) {
        world_.reset();
        world_ = std::make_unique<engine::World>();
        engine::SdkConfiguration configuration;
        configuration.dataFolder = dataDir_;
        configuration.initializationDelay = 0;
        configuration.advertLoadTime = 0;
        configuration.remoteConfigFile = dataDir_ / "remote.json";
        std::ofstream remote(configuration.remoteConfigFile);
        remote << "{\"playerPumping\": " << Quoted(playerPumping)
               << ", \"enemyPumping\": " << Quoted(enemyPumping);
        for (const auto& [name, text] : moreRemote)
            remote << ", \"" << name << "\": " << Quoted(text);
        remote << "}";
        remote.close();
        engine::PublishingSdk::Start(*world_, configuration);
        world_->CreateObjectInScene("DefaultRemoteData", world_->persistentScene())
            .AddComponent<DefaultRemoteData>();
        GameEventManager::Instance().SetupPumping.Subscribe<&PumpingTest::OnSetup>(this);
        world_->Step(1.0f / 60.0f);  // the SDK is up and adverts are loaded
        world_->CreateObject("Enemy pumping").AddComponent<EnemyPumpingController>();
        return world_->CreateObject("Player pumping").AddComponent<PlayerPumpingController>();
    }

    void OnSetup(PumpingType type, int price, bool advert) {
        buttons_.emplace_back(type, price, advert);
    }

    static std::string Quoted(const std::string& text) {
        std::string quoted = "\"";
        for (char c : text) {
            if (c == '"') quoted += '\\';
            quoted += c == '\n' ? ' ' : c;
        }
        return quoted + "\"";
    }

    std::filesystem::path dataDir_;
    std::unique_ptr<engine::World> world_ = std::make_unique<engine::World>();
    std::vector<std::tuple<PumpingType, int, bool>> buttons_;
    engine::LogCapture log_;
};

}  // namespace game::testing
