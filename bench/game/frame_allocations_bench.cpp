// Steady frames of the shipped game, played by the bot: a frame on the road and a frame of the
// boss fight on level 1 from a fresh save, and a frame on the road of the densest level shipped
// (Level_24, the most objects on its road). The time is a frame's CPU time; the counter
// "allocations" is the number of heap allocations per frame, where the aim is none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/game/played_game.h"
#include "engine/core/world.h"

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

// Level 1 as the steady bot plays it: running from about frame 150, fighting from about 2260.
constexpr long kRunningFrame = 900;
constexpr long kFightingFrame = 2300;
// Level 24 from a save holding it: running from frame 379 to 4171.
constexpr int kDensestLevel = 24;
constexpr long kDensestRunningFrame = 1500;

void CountFrames(benchmark::State& state, long upToFrame, int level = 1) {
    PlayedGame game("frame_allocations_bench", upToFrame, level);
    engine::World* world = game.world();
    if (world == nullptr) {
        state.SkipWithError("the game did not boot");
        return;
    }
    long counted = 0, frames = 0, allocating = 0;
    for (auto _ : state) {
        const long before = allocations.load(std::memory_order_relaxed);
        world->Step(PlayedGame::kStep);
        const long made = allocations.load(std::memory_order_relaxed) - before;
        counted += made;
        allocating += made > 0 ? 1 : 0;
        ++frames;
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(counted) / static_cast<double>(frames));
    // What is left comes with events (a first burst of a particle system, a pick-up's tween,
    // a fight's first damage numbers), not with every frame: this tells the two apart.
    state.counters["allocating_frames"] = benchmark::Counter(static_cast<double>(allocating));
}

void BM_RunningFrameAllocations(benchmark::State& state) {
    CountFrames(state, kRunningFrame);
}
void BM_FightingFrameAllocations(benchmark::State& state) {
    CountFrames(state, kFightingFrame);
}
void BM_DensestLevelRunningFrame(benchmark::State& state) {
    CountFrames(state, kDensestRunningFrame, kDensestLevel);
}

// A fixed number of frames: the bot's run moves on, so more would leave the phase measured.
BENCHMARK(BM_RunningFrameAllocations)->Iterations(120);
BENCHMARK(BM_FightingFrameAllocations)->Iterations(60);
BENCHMARK(BM_DensestLevelRunningFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
