#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/autoplay_bot_start.h"
#include "app/command_line.h"
#include "app/game_session.h"
#include "engine/core/world.h"
#include "engine/platform/device_clock.h"
#include "engine/storage/key_value_store.h"

// The shipped game booted headless and played by the bot up to a frame, as the benchmarks that
// measure whole frames of real play need it.
class PlayedGame {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    // From a save holding only the level to play (1: a fresh save).
    PlayedGame(const std::string& name, long upToFrame, int level = 1) {
        folder_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::KeyValueStore::InstallDevice(engine::KeyValueStore::Open(folder_));
        if (level > 1) {
            engine::KeyValueStore::Device().Set(
                "level", R"({"m_Version":"","m_Value":)" + std::to_string(level) + "}");
        }
        engine::DeviceClock::InstallDevice(engine::DeviceClock::System());
        options_.headless = true;
        options_.autoplay = true;
        auto booted = app::GameSession::Boot(options_, folder_, app::AdvertCloser::Policy);
        if (!booted) return;
        session_ = std::move(booted).value();
        app::StartAutoplayBot(session_->world(), options_, won_);
        for (long frame = 0; frame < upToFrame; ++frame) session_->world().Step(kStep);
    }
    ~PlayedGame() {
        session_.reset();
        std::filesystem::remove_all(folder_);
    }
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    // Null when the game did not boot.
    engine::World* world() { return session_ ? &session_->world() : nullptr; }

private:
    std::filesystem::path folder_;
    app::Options options_;
    std::unique_ptr<app::GameSession> session_;
    int won_ = 0;
};
