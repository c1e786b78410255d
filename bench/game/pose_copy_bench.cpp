#include <benchmark/benchmark.h>

#include <vector>

#include "bench/game/played_game.h"
#include "game/character/copy_pose.h"

namespace {

// The shipped game at full run, where the player's and the boss's skins follow their
// armatures every frame.
constexpr long kRunningFrame = 900;

// One frame's pose copy of every fighter that copies, each fighter moved before it as the run
// moves it every frame: moving a fighter forgets every world placement below it, its
// armature's included.
void BM_PoseCopyOfEveryFighter(benchmark::State& state) {
    PlayedGame game("pose_copy_bench", kRunningFrame);
    engine::World* world = game.world();
    if (world == nullptr) {
        state.SkipWithError("the game did not boot");
        return;
    }
    std::vector<game::CopyPose*> copies;
    for (game::CopyPose* copy : world->FindObjectsOfType<game::CopyPose>()) {
        if (copy->isEnabled() && copy->isPrepared()) copies.push_back(copy);
    }
    if (copies.empty()) {
        state.SkipWithError("no fighter copies its pose");
        return;
    }
    std::vector<engine::Transform*> fighters;
    for (game::CopyPose* copy : copies) fighters.push_back(&copy->transform().root());
    for (auto _ : state) {
        for (engine::Transform* fighter : fighters) {
            fighter->SetLocalPosition(fighter->localPosition());
        }
        for (game::CopyPose* copy : copies) copy->Copy();
    }
    state.counters["fighters"] = static_cast<double>(copies.size());
}
BENCHMARK(BM_PoseCopyOfEveryFighter)->Unit(benchmark::kMicrosecond);

}  // namespace
