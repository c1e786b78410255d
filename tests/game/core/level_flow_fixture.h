/*
 * Builds the world in which the level flow is tested. SetUp puts the wired fakes on one Services
 * object outside the level scene, so they outlast each level load, and registers a builder for the
 * scene that holds the controller. A test then calls StartLevel, raises events through bus() and
 * reads the shared log. Scene loading is left out of the default set, since the flow behaves
 * differently without it.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/world.h"
#include "game/core/chunk_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_event_manager.h"
#include "tests/game/core/flow_fakes.h"
#include "tests/support/frame.h"

namespace game::testing {

// A persistent scene holding fakes of every collaborator, and a level scene with the controller.
class LevelFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& services = world->CreateObject("Services");
        save = &Wire(services.AddComponent<FakeSaveData>());
        publisher = &Wire(services.AddComponent<FakePublisher>());
        stage = &Wire(services.AddComponent<FakeStage>());
        progress = &Wire(services.AddComponent<FakeProgress>());
        screens = &Wire(services.AddComponent<FakeScreens>());
        audio = &Wire(services.AddComponent<FakeAudio>());
        // The builder runs for each load, so every load gets a new controller. It captures nothing
        // and finds the world through the static scene_world().
        world->RegisterScene("Level", [](engine::Scene& scene) {
            engine::GameObject& flow = scene_world()->CreateObjectInScene("Flow", scene);
            flow.AddComponent<GameController>();
            flow.AddComponent<ChunkManager>();
        });
    }

    template <class Fake>
    Fake& Wire(Fake& fake) {
        // Connects a fake to the shared log and hands it back, so creating, wiring and storing fit
        // in one expression.
        fake.log = &log;
        return fake;
    }

    static engine::World* scene_world() { return engine::World::Current(); }

    // Loads the level scene and runs its first frame (the player spawns in it).
    void StartLevel() {
        engine::Scene* level = world->LoadScene("Level");
        world->SetActiveScene(*level);
        world->Step(kFrame);
        // Fetched again on each call because a reload replaces the controller; after an unload the
        // old pointer must not be used.
        controller = GameController::Instance();
        // Drops the spawn and settings calls, so a test's expected list starts with its own
        // actions.
        log.clear();
    }

    // Call this before the flow leaves a level if the test expects a LoadLevelScene entry.
    void AddScenes() { scenes = &Wire(world->CreateObject("Scenes").AddComponent<FakeScenes>()); }

    GameEventManager& bus() { return GameEventManager::Instance(); }

    // Compares whole entries: "Sequence lose" does not match "Sequence lose bySelf".
    bool Logged(const std::string& call) const {
        return std::find(log.begin(), log.end(), call) != log.end();
    }
    long Position(const std::string& call) const {
        return std::find(log.begin(), log.end(), call) - log.begin();
    }

    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    CallLog log;
    FakeSaveData* save = nullptr;
    FakePublisher* publisher = nullptr;
    FakeStage* stage = nullptr;
    FakeProgress* progress = nullptr;
    FakeScreens* screens = nullptr;
    FakeAudio* audio = nullptr;
    FakeScenes* scenes = nullptr;
    GameController* controller = nullptr;
};

}  // namespace game::testing
