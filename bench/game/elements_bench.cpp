#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/game_asset_types.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/instantiate.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/elements/elements_data_setup.h"
#include "game/remote/assets_root.h"

namespace {

// The shipped assets of this checkout.
std::filesystem::path ShippedAssets() {
    return game::DefaultAssetsRoot();
}

struct ElementContent {
    ElementContent() { app::RegisterGameAssetTypes(database); }

    // The library with every setup and preset, and every element's pick-up template.
    std::vector<std::shared_ptr<const engine::assets::TemplateAsset>> LoadPickUps() {
        std::vector<std::shared_ptr<const engine::assets::TemplateAsset>> pickUps;
        auto library = database.Load<game::ElementsDataSetup>("elements/elements_data");
        if (!library) return pickUps;
        for (const auto& setup : library.value()->setups) {
            if (auto pickUp = database.Load(setup->elementAsset)) pickUps.push_back(pickUp.value());
        }
        return pickUps;
    }

    // One of each pick-up on the road, meshes and materials given by the build hooks.
    void InstantiateAll(
        const std::vector<std::shared_ptr<const engine::assets::TemplateAsset>>& pickUps,
        engine::Transform& road) {
        for (const auto& pickUp : pickUps) {
            engine::assets::Instantiate(world, *pickUp, &road, &database.buildHooks());
        }
    }

    engine::assets::AssetDatabase database{{ShippedAssets()}};
    engine::World world;
};

// A level's first use of the element content: reading the library, the presets and the 21
// pick-ups from disk and making each pick-up once (which reads its mesh).
void BM_LoadAndInstantiateElementPickUps(benchmark::State& state) {
    for (auto _ : state) {
        ElementContent content;
        auto& road = content.world.CreateObject("Road");
        const auto pickUps = content.LoadPickUps();
        content.InstantiateAll(pickUps, road.transform());
        if (pickUps.size() != 21) state.SkipWithError("the shipped library is incomplete");
        benchmark::DoNotOptimize(road.transform().childCount());
    }
    state.SetItemsProcessed(state.iterations() * 21);
}
BENCHMARK(BM_LoadAndInstantiateElementPickUps)->Unit(benchmark::kMillisecond);

// Making the 21 pick-ups again once their assets are loaded, as the spawners of a level do,
// and destroying them with the frame.
void BM_InstantiateLoadedElementPickUps(benchmark::State& state) {
    ElementContent content;
    const auto pickUps = content.LoadPickUps();
    if (pickUps.size() != 21) state.SkipWithError("the shipped library is incomplete");
    for (auto _ : state) {
        auto& road = content.world.CreateObject("Road");
        content.InstantiateAll(pickUps, road.transform());
        content.world.Destroy(road);
        content.world.Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(pickUps.size()));
}
BENCHMARK(BM_InstantiateLoadedElementPickUps)->Unit(benchmark::kMicrosecond);

}  // namespace
