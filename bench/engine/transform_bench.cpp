#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace {

// A chain as deep as the argument, each link a little off its parent, so no matrix is trivial.
std::vector<engine::Transform*> Chain(engine::World& world, int depth) {
    std::vector<engine::Transform*> chain;
    engine::Transform* parent = nullptr;
    for (int i = 0; i < depth; ++i) {
        engine::Transform& link = world.CreateObject("link", parent).transform();
        link.SetLocalPosition({0.01f * static_cast<float>(i), 0.1f, 0});
        link.SetLocalEulerAngles({3, 5, 7});
        chain.push_back(&link);
        parent = &link;
    }
    return chain;
}

// The root moves and every link below sets its rotation from the root down, as an animator
// lays a pose on a skeleton whose placements were all known.
void BM_DeepChainPosedFromTheRoot(benchmark::State& state) {
    engine::World world;
    const std::vector<engine::Transform*> chain = Chain(world, static_cast<int>(state.range(0)));
    float yaw = 0;
    for (auto _ : state) {
        for (engine::Transform* link : chain) static_cast<void>(link->position());
        yaw += 0.5f;
        chain.front()->SetLocalEulerAngles({0, yaw, 0});
        for (engine::Transform* link : chain) link->SetLocalRotation(link->localRotation());
    }
}
BENCHMARK(BM_DeepChainPosedFromTheRoot)->Arg(8)->Arg(64);

// Every link placed by a world position, from the root down, as a skin follows its armature:
// each asks its parent for the inverse of a world matrix its parent's own setting changed.
void BM_DeepChainPlacedByWorldPositions(benchmark::State& state) {
    engine::World world;
    const std::vector<engine::Transform*> chain = Chain(world, static_cast<int>(state.range(0)));
    std::vector<engine::Vector3> targets;
    for (const engine::Transform* link : chain) targets.push_back(link->position());
    for (auto _ : state) {
        for (size_t i = 0; i < chain.size(); ++i) {
            chain[i]->SetPosition(targets[i]);
            chain[i]->SetLocalRotation(chain[i]->localRotation());
        }
    }
}
BENCHMARK(BM_DeepChainPlacedByWorldPositions)->Arg(8)->Arg(64);

// A hand: one parent placing five children by world position, whose inverse is worked out
// once rather than five times.
void BM_FanPlacedByWorldPositions(benchmark::State& state) {
    engine::World world;
    engine::Transform& hand = world.CreateObject("hand").transform();
    hand.SetLocalEulerAngles({10, 20, 30});
    std::vector<engine::Transform*> fingers;
    for (int i = 0; i < 5; ++i) fingers.push_back(&world.CreateObject("finger", &hand).transform());
    float x = 0;
    for (auto _ : state) {
        x += 0.001f;
        hand.SetLocalPosition({x, 0, 0});
        for (engine::Transform* finger : fingers) finger->SetPosition({1, 2, 3});
    }
}
BENCHMARK(BM_FanPlacedByWorldPositions);

}  // namespace
