// The asset database's costs at level load: reading and building a scene asset of 200 objects
// (from the files, and from assets already in memory), and instantiating a template of 50.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/link.h"
#include "engine/assets/scene_loader.h"
#include "engine/core/component.h"
#include "engine/core/world.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct Mover : engine::Component {
    float speed = 1;
    int lane = 0;
    std::string label;
    engine::assets::Link<engine::GameObject> target;
    // The names given here are the keys that Object writes under "fields", so a field renamed in
    // one place must be renamed in the other.
    template <class V>
    void Reflect(V& v) {
        v("speed", speed);
        v("lane", lane);
        v("label", label);
        v("target", target);
    }
};

// An output stream does not make missing folders, so they are made first. The temporary stream
// closes at the end of its statement, which puts the whole text on disk before the function
// returns.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Builds the JSON of one object with a Mover on it. The children are JSON text already joined by
// commas, or empty for a leaf, and the link is a path that starts at the template's root, such as
// "Block/Part0". Nothing is escaped, so names and links must hold no quotes or backslashes.
std::string Object(const std::string& name, const std::string& children, const std::string& link) {
    return "{\"name\": \"" + name + "\", \"position\": [1, 0, 2], \"components\": [{\"type\": " +
           "\"Mover\", \"fields\": {\"speed\": 2.5, \"lane\": 1, \"label\": \"" + name +
           "\", \"target\": {\"path\": \"" + link + "\"}}}], \"children\": [" + children + "]}";
}

// templates/block: 5 objects; templates/big: 50 objects; scenes/Level: 40 blocks = 200 objects.
std::filesystem::path WriteContent() {
    const auto root = std::filesystem::temp_directory_path() / "assets_bench";
    std::string blockChildren;
    // The separator goes before every part but the first, since JSON allows no trailing comma.
    for (int i = 0; i < 4; ++i) {
        blockChildren += (i ? ", " : "") + Object("Part" + std::to_string(i), "", "Block");
    }
    // The root links down to its first part while the parts link up to the root, so the links run
    // both ways.
    Write(root / "templates/block.json", "{\"type\": \"Template\", \"root\": " +
                                             Object("Block", blockChildren, "Block/Part0") + "}");
    std::string rows;
    // One root, 7 rows and 7 * 6 = 42 cells make the 50 objects that InstantiateTemplate counts.
    for (int row = 0; row < 7; ++row) {
        std::string cells;
        for (int cell = 0; cell < 6; ++cell) {
            cells += (cell ? ", " : "") + Object("Cell" + std::to_string(cell), "", "Big");
        }
        rows += (row ? ", " : "") + Object("Row" + std::to_string(row), cells, "Big/Row0/Cell0");
    }
    Write(root / "templates/big.json",
          "{\"type\": \"Template\", \"root\": " + Object("Big", rows, "Big/Row0") + "}");
    std::string objects;
    // Each entry only names the block template and gives its own name and position: block 3 stands
    // at z = 15, the last at z = 195.
    for (int i = 0; i < 40; ++i) {
        objects += std::string(i ? ", " : "") + "{\"template\": {\"id\": \"templates/block\"}, " +
                   "\"name\": \"Block" + std::to_string(i) + "\", \"position\": [0, 0, " +
                   std::to_string(i * 5) + "]}";
    }
    Write(root / "scenes/Level.json", "{\"type\": \"Scene\", \"objects\": [" + objects + "]}");
    return root;
}

// The static is set on the first call only, so the files are written once per process. That call
// comes from MakeDatabase, ahead of the timed loops.
const std::filesystem::path& ContentRoot() {
    static const std::filesystem::path root = WriteContent();
    return root;
}

std::unique_ptr<engine::assets::AssetDatabase> MakeDatabase() {
    auto database = std::make_unique<engine::assets::AssetDatabase>(
        engine::assets::AssetDatabaseSettings{ContentRoot()});
    // The name must match the "type" that Object writes for its component.
    database->components().Register<Mover>("Mover");
    return database;
}

// Each iteration loads the level scene and runs its first frame; unloading is not timed.
void LoadScene(benchmark::State& state, bool fromFiles) {
    engine::World world;
    auto database = MakeDatabase();
    engine::assets::SceneLoader loader(world, *database);
    loader.RegisterScene("Level", "scenes/Level");
    for (auto _ : state) {
        if (fromFiles) {
            // This runs with the clock on, so the cost of the release is part of the
            // SceneFromFiles figure.
            database->ReleaseUnused();
        }
        engine::Scene* scene = world.LoadScene("Level");
        world.Step(kFrame);
        benchmark::DoNotOptimize(scene);
        state.PauseTiming();
        world.UnloadScene(*scene);
        // Still off the clock: whatever the unload leaves for the next frame is paid here and not
        // by the next load.
        world.Step(kFrame);
        state.ResumeTiming();
    }
    // 40 blocks of 5 objects. The number is written by hand and must follow any change to
    // WriteContent.
    state.SetItemsProcessed(state.iterations() * 200);
}
void SceneFromFiles(benchmark::State& state) {
    LoadScene(state, true);
}
void SceneFromMemory(benchmark::State& state) {
    LoadScene(state, false);
}
BENCHMARK(SceneFromFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(SceneFromMemory)->Unit(benchmark::kMillisecond);

void InstantiateTemplate(benchmark::State& state) {
    engine::World world;
    auto database = MakeDatabase();
    // Loaded once before the loop, so the iterations time the building of objects and not the
    // reading of the file.
    auto big = database->Load<engine::assets::TemplateAsset>("templates/big");
    engine::GameObject& parent = world.CreateObject("Parent");
    for (auto _ : state) {
        engine::GameObject& instance =
            engine::assets::Instantiate(world, *big.value(), &parent.transform());
        benchmark::DoNotOptimize(&instance);
        state.PauseTiming();
        // Each instance is destroyed before the next is made, so they do not pile up under the
        // parent and slow later rounds.
        world.Destroy(instance);
        world.Step(kFrame);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(InstantiateTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
