#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/core/game_event_manager.h"
#include "game/core/road_services.h"
#include "game/obstacles/obstacles_library.h"
#include "game/road/path_manager.h"
#include "game/road/road_runner.h"
#include "game/road/triggers_processor.h"
#include "tests/support/test_boot.h"

namespace game::testing {

// Raises the bus's three ticks every frame, as the level flow does.
struct RoadTicker : engine::Component {
    void Update() override {
        auto& bus = GameEventManager::Instance();
        bus.OnBeforeUpdated();
        bus.OnUpdated();
        bus.OnAfterUpdated();
    }
};

// The runner is a bare object the case moves by hand; what the road does to it is counted.
struct FakeRunner : RoadRunner {
    engine::Transform* Placement() const override { return &transform(); }
    void ApplyDamageFromObstacle(float amount) override { damage.push_back(amount); }
    void Jump(float height, float forwardSpeed) override {
        if (inAir) return;
        inAir = true;
        jumps.push_back({height, forwardSpeed});
    }
    void MakeHit() override { ++hits; }

    std::vector<float> damage;
    std::vector<std::pair<float, float>> jumps;
    bool inAir = false;
    int hits = 0;
};

struct FakeSounds : RoadSounds {
    void PlaySound(std::string_view id) override { played.emplace_back(id); }
    void PlaySoundAtPosition(std::string_view id, const engine::Vector3&, float) override {
        played.emplace_back(id);
    }
    std::vector<std::string> played;
};

// A level scene in a fresh world: the bus ticking, a straight road along +z, the trigger
// processor, a runner and sounds; the remote configuration comes from a text.
class RoadFixture : public ::testing::Test {
protected:
    explicit RoadFixture(const std::string& remote = R"({"characterRadius": 0.5})") {
        boot_.Start(*world_, boot_.Configuration(), remote);
        world_->CreateObject("Ticker").AddComponent<RoadTicker>();
        auto& manager = world_->CreateObject("Path Manager").AddComponent<PathManager>();
        auto& road = world_->CreateObject("Road");
        road.AddComponent<PathObject>().road = {{{0, 0, 0}, {0, 0, 100}, {0, 0, 200}, {0, 0, 300}},
                                                false};
        manager.paths.emplace_back().Bind(road);
        processor_ = &world_->CreateObject("Triggers").AddComponent<TriggersProcessor>();
        runner_ = &world_->CreateObject("Runner").AddComponent<FakeRunner>();
        sounds_ = &world_->CreateObject("Sounds").AddComponent<FakeSounds>();
    }
    ~RoadFixture() override { world_.reset(); }

    // The library of the scene with these setups.
    void Library(std::vector<std::shared_ptr<const ObstacleSetup>> setups) {
        auto data = std::make_shared<ObstaclesDataSetup>();
        data->setups = std::move(setups);
        ASSERT_TRUE(data->BuildObstaclesList().ok());
        world_->CreateObject("Obstacles")
            .AddComponent<ObstaclesLibrary>()
            .SetObstaclesDataSetup(data);
    }

    void PlaceRunner(const engine::Vector3& at) { runner_->transform().SetPosition(at); }
    void StartGamePlay() { GameEventManager::Instance().OnGamePlayStarted(); }
    void Step(float deltaTime = 1.0f / 60.0f) { world_->Step(deltaTime); }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }
    // Steps until the time has passed.
    void Run(float seconds) { Steps(static_cast<int>(seconds * 60.0f) + 1); }

    testing_support::TestBoot boot_{"road"};
    std::unique_ptr<engine::World> world_ = std::make_unique<engine::World>();
    TriggersProcessor* processor_ = nullptr;
    FakeRunner* runner_ = nullptr;
    FakeSounds* sounds_ = nullptr;
};

}  // namespace game::testing
