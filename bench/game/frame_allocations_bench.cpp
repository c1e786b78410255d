// Heap allocations in a steady frame of the shipped game: a frame on the road and a frame of
// the boss fight on level 1, played by the bot from a fresh save. The aim is none; the counter
// "allocations" is the number per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "app/autoplay_bot_start.h"
#include "app/command_line.h"
#include "app/game_session.h"
#include "engine/core/world.h"
#include "engine/platform/device_clock.h"
#include "engine/storage/key_value_store.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer every allocation already goes through it; its hook counts them.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*,
                                                                          std::size_t),
                                                         void (*onFree)(const volatile void*));

namespace {
void CountAllocation(const volatile void*, std::size_t) {
    allocations.fetch_add(1, std::memory_order_relaxed);
}
void IgnoreFree(const volatile void*) {}
const int kHooked = __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreFree);
}  // namespace
#else
// The replaced pair is malloc and free underneath, which GCC takes for a mismatch once both
// are inlined into the same function.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace {

constexpr float kStep = 1.0f / 60.0f;
// Level 1 as the steady bot plays it: running from about frame 150, fighting from about 2260.
constexpr long kRunningFrame = 900;
constexpr long kFightingFrame = 2300;

// The booted game played by the bot up to a frame, in a fresh data folder.
class PlayedGame {
public:
    explicit PlayedGame(long upToFrame) {
        folder_ = std::filesystem::temp_directory_path() / "frame_allocations_bench";
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::KeyValueStore::InstallDevice(engine::KeyValueStore::Open(folder_));
        engine::DeviceClock::InstallDevice(engine::DeviceClock::System());
        options_.headless = true;
        options_.autoplay = true;
        auto booted = app::GameSession::Boot(options_, folder_, app::AdvertCloser::Policy);
        if (!booted) return;
        session_ = std::move(booted).value();
        app::StartAutoplayBot(session_->world(), options_, won_);
        for (long frame = 0; frame < upToFrame; ++frame) session_->world().Step(kStep);
    }
    ~PlayedGame() {
        session_.reset();
        std::filesystem::remove_all(folder_);
    }

    engine::World* world() { return session_ ? &session_->world() : nullptr; }

private:
    std::filesystem::path folder_;
    app::Options options_;
    std::unique_ptr<app::GameSession> session_;
    int won_ = 0;
};

void CountFrames(benchmark::State& state, long upToFrame) {
    PlayedGame game(upToFrame);
    engine::World* world = game.world();
    if (world == nullptr) {
        state.SkipWithError("the game did not boot");
        return;
    }
    long counted = 0, frames = 0;
    for (auto _ : state) {
        const long before = allocations.load(std::memory_order_relaxed);
        world->Step(kStep);
        counted += allocations.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(counted) / static_cast<double>(frames));
}

void BM_RunningFrameAllocations(benchmark::State& state) {
    CountFrames(state, kRunningFrame);
}
void BM_FightingFrameAllocations(benchmark::State& state) {
    CountFrames(state, kFightingFrame);
}

// A fixed number of frames: the bot's run moves on, so more would leave the phase measured.
BENCHMARK(BM_RunningFrameAllocations)->Iterations(120);
BENCHMARK(BM_FightingFrameAllocations)->Iterations(60);

}  // namespace
