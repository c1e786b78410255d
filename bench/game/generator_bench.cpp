// Generating a level's element points: what a level scene pays once, at its first pick-up.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/elements/element_generator.h"
#include "game/persistence/player_data.h"

namespace {

void GenerateLevelElements(benchmark::State& state) {
    // Installed before the player data is touched, so the values set below go to memory and no
    // save file takes part.
    engine::KeyValueStore::InstallDevice(engine::KeyValueStore::InMemory());
    engine::World world;
    auto& data = game::PlayerData::Instance();
    // A long game's memory: most elements resting, a few combinations stored.
    data.generatorUsedItems.SetValue({{game::EElement::Fire, 3},
                                      {game::EElement::Ice, 1},
                                      {game::EElement::Void, 5},
                                      {game::EElement::Wood, 2}});
    data.generatorCombinationItems.SetValue({{{game::EElement::Stone, game::EElement::Light}},
                                             {{game::EElement::Water, game::EElement::Gold}}});
    std::vector<game::GenerationInfo> points;
    // Every third point gets false: of the 14, those at 2, 5, 8 and 11, leaving ten with true.
    for (int i = 0; i < 14; ++i) points.push_back({i % 3 != 2, game::EElement::None});
    // Twelve elements, among them all eight named in the used and combination lists above, so that
    // stored memory concerns elements the generator is really offered.
    const std::vector<game::EElement> owned = {
        game::EElement::Fire,      game::EElement::Stone,  game::EElement::Ice,
        game::EElement::Lightning, game::EElement::Void,   game::EElement::Light,
        game::EElement::Life,      game::EElement::Wood,   game::EElement::Water,
        game::EElement::Gold,      game::EElement::Energy, game::EElement::Storm};
    auto& generator = world.CreateObject("ElementGenerator").AddComponent<game::ElementGenerator>();
    // Hands out the address of the local list, not a copy, so points must outlive the calls in the
    // loop, and each iteration is given the same list.
    generator.levelGenerationInfos = [&points] { return &points; };
    // Splits the elements by their enum value, odd to Lit and even to Light, so both layer types
    // occur.
    generator.elementLayerType = [](game::EElement e) {
        return static_cast<int>(e) % 2 ? game::ELayerType::Lit : game::ELayerType::Light;
    };
    for (auto _ : state) {
        benchmark::DoNotOptimize(generator.GenerateLevelElements(owned, false, nullptr));
    }
    engine::KeyValueStore::InstallDevice(nullptr);
}
BENCHMARK(GenerateLevelElements)->Unit(benchmark::kMicrosecond);

}  // namespace
