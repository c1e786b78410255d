#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/core/game_event_manager.h"
#include "game/road/road_runner.h"
#include "game/road/trigger.h"
#include "game/road/triggers_processor.h"

namespace {

// A runner the bench moves by hand; the road does nothing to it.
struct BenchRunner : game::RoadRunner {
    engine::Transform* Placement() const override { return &transform(); }
    void ApplyDamageFromObstacle(float) override {}
    void Jump(float, float) override {}
    void MakeHit() override {}
};

struct Ticker : engine::Component {
    void Update() override { game::GameEventManager::Instance().OnAfterUpdated(); }
};

// Trigger processing for a road of n distance triggers spread over 2,000 units, the runner
// running through them: the cost of one frame's pass (with the frame's own bookkeeping).
void BM_TriggerPass(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    world.CreateObject("Ticker").AddComponent<Ticker>();
    world.CreateObject("Triggers").AddComponent<game::TriggersProcessor>();
    auto& runner = world.CreateObject("Runner").AddComponent<BenchRunner>();
    for (int i = 0; i < count; ++i) {
        auto& object = world.CreateObject("Trigger");
        object.transform().SetPosition(
            {static_cast<float>(i % 3) - 1.0f, 0.0f, 2000.0f * i / count});
        object.AddComponent<game::Trigger>().radius = 0.5f;
    }
    world.Step(1.0f / 60.0f);
    game::GameEventManager::Instance().OnGamePlayStarted();
    float z = 0;
    for (auto _ : state) {
        z = z > 2000.0f ? 0.0f : z + 0.15f;
        runner.transform().SetPosition({0.0f, 0.0f, z});
        world.Step(1.0f / 60.0f);
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_TriggerPass)->RangeMultiplier(2)->Range(100, 2000)->Complexity();

}  // namespace
