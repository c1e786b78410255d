// Level loading costs: a shipped level scene loaded beside the persistent scene and made the
// active one (from the files and with the asset already in memory), the level sequence read
// from its files, and level lookups far along the sequence.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/game_asset_types.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/mesh_filter.h"
#include "game/remote/assets_root.h"
#include "game/scenes/game_content.h"
#include "game/scenes/level_sequence_setup.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// A world with the shipped content installed, every asset type registered as the game does:
// a level scene names the game's components.
struct ShippedContent {
    ShippedContent() {
        game::GameContentSettings settings;
        settings.assetsRoot = game::DefaultAssetsRoot();
        game::GameContent::Install(std::make_unique<game::GameContent>(world, std::move(settings)));
        app::RegisterGameAssetTypes(content().database());
        if (!content().scenes().RegisterScenes("scenes")) std::abort();
    }
    ~ShippedContent() { game::GameContent::Install(nullptr); }
    game::GameContent& content() { return *game::GameContent::Installed(); }

    engine::World world;
};

void LoadAndActivate(benchmark::State& state, const char* scene, bool cached) {
    ShippedContent shipped;
    engine::World& world = shipped.world;
    long frames = 0;
    for (auto _ : state) {
        if (!cached) {
            state.PauseTiming();
            shipped.content().database().ReleaseUnused();
            state.ResumeTiming();
        }
        const auto operation = shipped.content().scenes().LoadSceneAsync(scene);
        while (!operation.isDone()) {
            world.Step(kFrame);
            ++frames;
        }
        world.SetActiveScene(*operation.task().result().value());
        state.PauseTiming();
        world.UnloadScene(world.activeScene());
        world.Step(kFrame);
        state.ResumeTiming();
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

// Level_05 as before; Level_24 is the densest level shipped (the most objects on its road).
void BM_LevelSceneLoadFromFiles(benchmark::State& state, const char* scene) {
    LoadAndActivate(state, scene, false);
}
BENCHMARK_CAPTURE(BM_LevelSceneLoadFromFiles, Level_05, "Level_05")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelSceneLoadFromFiles, Level_24, "Level_24")->Unit(benchmark::kMicrosecond);

void BM_LevelSceneLoadCached(benchmark::State& state, const char* scene) {
    LoadAndActivate(state, scene, true);
}
BENCHMARK_CAPTURE(BM_LevelSceneLoadCached, Level_05, "Level_05")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelSceneLoadCached, Level_24, "Level_24")->Unit(benchmark::kMicrosecond);

// What a window run pays for a level's world the first frames it is drawn: every mesh of the
// scene read and built (the scene loaded beforehand, untimed).
void BM_LevelMeshesBuiltWhenFirstDrawn(benchmark::State& state, const char* scene) {
    ShippedContent shipped;
    engine::World& world = shipped.world;
    long meshes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        shipped.content().database().ReleaseUnused();
        const auto operation = shipped.content().scenes().LoadSceneAsync(scene);
        while (!operation.isDone()) world.Step(kFrame);
        engine::Scene& loaded = *operation.task().result().value();
        std::vector<engine::render::MeshFilter*> filters;
        for (engine::GameObject* root : loaded.rootObjects()) {
            for (auto* filter : root->GetComponentsInChildren<engine::render::MeshFilter>(true)) {
                filters.push_back(filter);
            }
        }
        state.ResumeTiming();
        for (const engine::render::MeshFilter* filter : filters) {
            benchmark::DoNotOptimize(filter->sharedMesh());
        }
        state.PauseTiming();
        meshes += static_cast<long>(filters.size());
        world.UnloadScene(loaded);
        world.Step(kFrame);
        state.ResumeTiming();
    }
    state.counters["meshes"] =
        benchmark::Counter(static_cast<double>(meshes), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_LevelMeshesBuiltWhenFirstDrawn, Level_24, "Level_24")
    ->Unit(benchmark::kMicrosecond);

void BM_LevelSequenceFromFiles(benchmark::State& state) {
    ShippedContent shipped;
    for (auto _ : state) {
        auto sequence = shipped.content().database().Load<game::LevelSequenceSetup>(
            "sequences/level_sequence_0");
        benchmark::DoNotOptimize(sequence);
        sequence = engine::Error{};
        shipped.content().database().ReleaseUnused();
    }
}
BENCHMARK(BM_LevelSequenceFromFiles)->Unit(benchmark::kMicrosecond);

void BM_LevelLookup(benchmark::State& state) {
    ShippedContent shipped;
    auto loaded =
        shipped.content().database().Load<game::LevelSequenceSetup>("sequences/level_sequence_0");
    game::LevelSequenceSetup sequence = *loaded.value();
    int level = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&sequence.GetLevel(level));
        level = level % 100000 + 7919;
    }
}
BENCHMARK(BM_LevelLookup);

}  // namespace

BENCHMARK_MAIN();
