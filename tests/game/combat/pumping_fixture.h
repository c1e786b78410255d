#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/connection.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/device_clock.h"
#include "engine/platform/publishing_sdk.h"
#include "game/combat/enemy_pumping_controller.h"
#include "game/combat/player_pumping_controller.h"
#include "game/core/game_event_manager.h"
#include "game/persistence/player_data.h"
#include "tests/support/test_boot.h"

namespace game::testing {

// A level scene with both upgrade controllers, the publishing SDK on a remote configuration
// and the device clock at a fixed moment; records the upgrade buttons announced on the bus.
class PumpingTest : public ::testing::Test {
protected:
    PumpingTest() { SetClock("2026-06-01 12:00:00"); }
    ~PumpingTest() override {
        world_.reset();
        engine::DeviceClock::InstallDevice(nullptr);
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
        engine::SdkConfiguration configuration = boot_.Configuration();
        configuration.initializationDelay = 0;
        configuration.advertLoadTime = 0;
        std::ostringstream remote;
        remote << "{\"playerPumping\": " << Quoted(playerPumping)
               << ", \"enemyPumping\": " << Quoted(enemyPumping);
        for (const auto& [name, text] : moreRemote)
            remote << ", \"" << name << "\": " << Quoted(text);
        remote << "}";
        boot_.Start(*world_, configuration, remote.str());
        setupConnection_ =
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

    testing_support::TestBoot boot_{"pumping"};
    std::unique_ptr<engine::World> world_ = std::make_unique<engine::World>();
    std::vector<std::tuple<PumpingType, int, bool>> buttons_;
    engine::LogCapture log_;
    engine::Connection setupConnection_;
};

}  // namespace game::testing
