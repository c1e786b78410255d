// The cost of the save data on a real store file: one save, a save of every key, and the load
// of every key at start-up.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/persistence/player_data.h"

namespace {

// A store file in a temporary folder of its own, removed afterwards.
class TemporaryStore {
public:
    TemporaryStore() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "save-bench-XXXXXX").string();
        dataDir_ = mkdtemp(pattern.data());
        engine::KeyValueStore::InstallDevice(engine::KeyValueStore::Open(dataDir_));
    }
    ~TemporaryStore() {
        engine::KeyValueStore::InstallDevice(nullptr);
        std::filesystem::remove_all(dataDir_);
    }

private:
    std::filesystem::path dataDir_;
};

// A save from a long game: every list holds as much as a player gathers over many levels.
void FillLikeALongGame(game::PlayerData& data) {
    data.level.SetValue(120);
    data.SetMoney(48'350);
    for (int i = 0; i < 60; ++i) {
        data.inventory.MutableValue().push_back(
            {.id = "item_" + std::to_string(i), .itemType = static_cast<game::ItemType>(i % 3)});
    }
    for (int i = 0; i < 3; ++i) {
        data.itemsCategoriesData.MutableValue().push_back(
            {.itemType = static_cast<game::ItemType>(i), .pointerPosition = 20});
    }
    for (int i = 0; i < 21; ++i) {
        const auto element = static_cast<game::EElement>(i < 15 ? i : i + 1);
        for (auto* list : {&data.generatorOpenedItems, &data.generatorUsedItems,
                           &data.bossGeneratorOpenedItems, &data.bossGeneratorUsedItems}) {
            list->MutableValue().push_back({.element = element, .weight = 10 + i});
        }
        for (auto* list : {&data.generatorCombinationItems, &data.bossGeneratorCombinationItems}) {
            list->MutableValue().push_back({.elements = {element, game::EElement::Fire}});
        }
        data.enemiesList.MutableValue().push_back(static_cast<game::ESkin>(i));
    }
    data.SaveAll();
}

void BM_SaveOfAnIntKey(benchmark::State& state) {
    TemporaryStore store;
    game::StoredValue<int> level("level", 1);
    int next = 0;
    for (auto _ : state) {
        level.SetValue(++next);
        level.Save();
    }
}
BENCHMARK(BM_SaveOfAnIntKey)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_SaveAllKeys(benchmark::State& state) {
    TemporaryStore store;
    engine::World world;
    game::PlayerData& data = game::PlayerData::Instance();
    FillLikeALongGame(data);
    for (auto _ : state) data.SaveAll();
}
BENCHMARK(BM_SaveAllKeys)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LoadAllKeys(benchmark::State& state) {
    TemporaryStore store;
    {
        engine::World world;
        game::PlayerData& data = game::PlayerData::Instance();
        if (state.range(0) == 1) {
            FillLikeALongGame(data);
        } else {
            data.SaveAll();
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<engine::World>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(game::PlayerData::Instance().level.Value());
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
// 0: a new player's save of defaults; 1: a long game's.
BENCHMARK(BM_LoadAllKeys)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ArgName("long_game")
    ->Arg(0)
    ->Arg(1);

}  // namespace
