/*
 * Times saving, reading and opening a key-value store. Saves and reads run both on a file in a
 * temporary folder (argument 1) and in memory (argument 0), while opening always uses the folder.
 * Each benchmark declares its folder before its store, so the store is destroyed first and the
 * folder is removed after it.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/storage/key_value_store.h"

namespace {

// A save the size of the game's usual ones: {"m_Version":"","m_Value":N}.
std::string ShortValue(std::int64_t n) {
    return R"({"m_Version":"","m_Value":)" + std::to_string(n) + "}";
}

class DataFolder {
public:
    DataFolder() {
        // mkdtemp overwrites the six X's in place, so it needs a writable string that lives
        // through the call.
        std::string name = (std::filesystem::temp_directory_path() / "kv_bench_XXXXXX").string();
        path_ = mkdtemp(name.data());
    }
    ~DataFolder() {
        // The error_code overload reports a failed removal without throwing, which matters in a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::unique_ptr<engine::KeyValueStore> OpenStore(bool onDevice, const DataFolder& folder) {
    return onDevice ? engine::KeyValueStore::Open(folder.path())
                    : engine::KeyValueStore::InMemory();
}

// The mean hides the occasional checkpoint, so the median and the 99th percentile of single
// saves are reported beside it.
void BM_SetShortValue(benchmark::State& state) {
    DataFolder folder;
    auto store = OpenStore(state.range(0) != 0, folder);
    std::vector<double> micros;
    // Room for 1,048,576 samples, so that up to that count no reallocation lands in the timed
    // loop.
    micros.reserve(1 << 20);
    std::int64_t n = 0;
    for (auto _ : state) {
        // Built before the clock starts, so the percentiles cover Set alone, while the benchmark's
        // own mean also includes this and the clock reads.
        const std::string value = ShortValue(n++);
        const auto start = std::chrono::steady_clock::now();
        store->Set("level", value);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    // Indexes into the sorted samples: of 1000, the median is number 500 and the 99th percentile
    // number 990, counting from 0.
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.SetLabel(store->isPersistent() ? "device" : "memory");
}
BENCHMARK(BM_SetShortValue)->Arg(1)->Arg(0)->ArgName("device");

void BM_Get(benchmark::State& state) {
    DataFolder folder;
    auto store = OpenStore(state.range(0) != 0, folder);
    for (int i = 0; i < 50; ++i) store->Set("key" + std::to_string(i), ShortValue(i));
    for (auto _ : state) benchmark::DoNotOptimize(store->Get("key25"));
    state.SetLabel(store->isPersistent() ? "device" : "memory");
}
BENCHMARK(BM_Get)->Arg(1)->Arg(0)->ArgName("device");

// Start-up: open a file holding a save's worth of keys and read them all.
void BM_OpenWithKeys(benchmark::State& state) {
    DataFolder folder;
    {
        // The inner scope destroys this store before the timed opens begin.
        auto store = engine::KeyValueStore::Open(folder.path());
        for (int i = 0; i < state.range(0); ++i)
            store->Set("key" + std::to_string(i), ShortValue(i));
    }
    // The opened store is a temporary, so each iteration also times its destruction.
    for (auto _ : state) benchmark::DoNotOptimize(engine::KeyValueStore::Open(folder.path()));
}
BENCHMARK(BM_OpenWithKeys)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
