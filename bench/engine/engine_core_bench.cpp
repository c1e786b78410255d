// The engine core's hot paths: raising events, changing their handler lists, and one frame of
// a world full of components.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/connections.h"
#include "engine/core/coroutine.h"
#include "engine/core/event.h"
#include "engine/core/world.h"

namespace {

struct Counter {
    long total = 0;
    void OnValue(int value) { total += value; }
};

void EventRaise(benchmark::State& state) {
    const auto handlers = static_cast<size_t>(state.range(0));
    engine::Event<int> event;
    std::vector<Counter> counters(handlers);
    engine::Connections connections;
    for (Counter& counter : counters) connections += event.Subscribe<&Counter::OnValue>(&counter);
    for (auto _ : state) {
        event.Raise(1);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(counters.front().total);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(EventRaise)->Arg(8);

// Each iteration adds one handler to a list of range(0) and takes it away again.
void EventSubscribeUnsubscribe(benchmark::State& state) {
    engine::Event<int> event;
    std::vector<Counter> counters(static_cast<size_t>(state.range(0)) + 1);
    engine::Connections connections;
    for (size_t i = 1; i < counters.size(); ++i)
        connections += event.Subscribe<&Counter::OnValue>(&counters[i]);
    for (auto _ : state) {
        const engine::Connection connection = event.Subscribe<&Counter::OnValue>(&counters[0]);
    }
    benchmark::DoNotOptimize(event.handlerCount());
}
BENCHMARK(EventSubscribeUnsubscribe)->Arg(0)->Arg(8)->Arg(64);

class Spinner : public engine::Component {
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += world().time().deltaTime(); }
};

engine::Coroutine Blink(int& blinks) {
    while (true) {
        co_await engine::NextFrame();
        ++blinks;
    }
}

// range(0) objects with one Spinner each; range(1) of them also run a coroutine.
void WorldStep(benchmark::State& state) {
    engine::World world;
    int blinks = 0;
    for (long i = 0; i < state.range(0); ++i) {
        auto& spinner = world.CreateObject("spinner").AddComponent<Spinner>();
        if (i < state.range(1)) spinner.StartCoroutine(Blink(blinks));
    }
    world.Step(1.0f / 60.0f);  // Start runs once, outside the measured frames
    for (auto _ : state) world.Step(1.0f / 60.0f);
    benchmark::DoNotOptimize(blinks);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(WorldStep)
    ->Args({0, 0})
    ->Args({1000, 0})
    ->Args({1000, 100})
    ->Args({10000, 0})
    ->Unit(benchmark::kMicrosecond);

// Making an object with a component and destroying it again, one full frame per round.
void WorldCreateDestroy(benchmark::State& state) {
    engine::World world;
    for (long i = 0; i < state.range(0); ++i)
        world.CreateObject("resident").AddComponent<Spinner>();
    for (auto _ : state) {
        engine::GameObject& object = world.CreateObject("visitor");
        object.AddComponent<Spinner>();
        world.Destroy(object);
        world.Step(1.0f / 60.0f);
    }
}
BENCHMARK(WorldCreateDestroy)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
