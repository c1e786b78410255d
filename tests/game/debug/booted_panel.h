#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_session.h"
#include "engine/core/world.h"
#include "engine/platform/device_clock.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/pointer.h"
#include "game/core/game_controller.h"
#include "game/debug/debug_panel.h"
#include "game/scenes/scene_controller.h"
#include "tests/support/frame.h"

namespace game::testing {

// The shipped game booted headless from a fresh save, played up to level 1's start screen,
// with the testers' panel opened. Presses go through a finger on the screen.
class BootedPanelTest : public ::testing::Test {
protected:
    BootedPanelTest() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "debug-panel-XXXXXX").string();
        dataDir_ = mkdtemp(pattern.data());
        engine::KeyValueStore::InstallDevice(engine::KeyValueStore::Open(dataDir_));
        engine::DeviceClock::InstallDevice(engine::DeviceClock::System());
        app::Options options;
        options.headless = true;
        auto booted = app::GameSession::Boot(options, dataDir_, app::AdvertCloser::Policy);
        EXPECT_TRUE(booted.ok()) << booted.error();
        if (booted.ok()) session_ = std::move(booted).value();
    }
    ~BootedPanelTest() override {
        session_.reset();
        engine::KeyValueStore::InstallDevice(nullptr);
        std::filesystem::remove_all(dataDir_);
    }

    engine::World& World() { return session_->world(); }
    void Frame() { World().Step(kFrame); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // Steps until a level scene shows its player and no scene is being swapped.
    bool PlayUntilLevelShown() {
        if (!session_) return false;
        for (int frame = 0; frame < 900; ++frame) {
            const SceneController* scenes = SceneController::Instance();
            if (GameController::Player() != nullptr && scenes != nullptr &&
                !scenes->isTransitionRunning() && !scenes->isFading()) {
                return true;
            }
            Frame();
        }
        return false;
    }

    // Level 1 on its start screen with the panel open.
    bool OpenPanelOnLevel() {
        if (!PlayUntilLevelShown()) return false;
        Panel().SetOpen(true);
        Frame();
        return true;
    }

    DebugPanel& Panel() { return *World().FindObjectOfType<DebugPanel>(true); }

    // A finger of its own taps the named button; the press and the release take two frames.
    ::testing::AssertionResult Press(const char* name) {
        const engine::Result<void> clicked = engine::ui::Pointer(World(), 1).Click(name);
        if (!clicked) return ::testing::AssertionFailure() << clicked.error();
        Frames(3);
        return ::testing::AssertionSuccess();
    }

public:
    template <class T>
    T* Find(const std::string& name) {
        for (T* found : World().FindObjectsOfType<T>(true)) {
            if (found->gameObject().name() == name) return found;
        }
        return nullptr;
    }

protected:
    std::filesystem::path dataDir_;
    std::unique_ptr<app::GameSession> session_;
};

}  // namespace game::testing
