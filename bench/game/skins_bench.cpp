// Skins in play: putting a new skin and hat on the player at the start of level 1 (every
// iteration another skin and hat, loaded and made until both are worn), and what a frame of the
// boss fight with two modelled fighters asks the renderer for. Aims: under 5 ms a change, under
// 300 draw calls.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "bench/game/played_game.h"
#include "engine/core/world.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/render_scene.h"
#include "game/character/char_visual_manager.h"
#include "game/character/character.h"
#include "game/core/e_skin.h"
#include "game/core/game_controller.h"

namespace {

constexpr long kStartScreen = 200;
constexpr long kFight = 2275;
constexpr std::array kSkins = {game::ESkin::Shark, game::ESkin::Clown, game::ESkin::RedDemon,
                               game::ESkin::Hero};
constexpr std::array kHats = {"hat_viking", "hat_cap", "hat_wizard", "hat_chef"};

// Steps the game until the task is done; false (the benchmark stopped with why) when it fails
// or takes over a second.
bool Finish(PlayedGame& game, const engine::Task<void>& task, benchmark::State& state) {
    for (int frame = 0; frame < 60 && !task.isDone(); ++frame) {
        game.world()->Step(PlayedGame::kStep);
    }
    if (!task.isDone()) {
        state.SkipWithError("a skin or hat did not go on within a second");
        return false;
    }
    if (task.isFaulted()) {
        state.SkipWithError(task.result().error().c_str());
        return false;
    }
    return true;
}

void BM_PutOnASkinAndAHat(benchmark::State& state) {
    PlayedGame game("skins_bench_change", kStartScreen);
    const game::Character* player = game::GameController::Player();
    game::CharVisualManager* looks = player ? player->charVisualManager.get() : nullptr;
    if (game.world() == nullptr || looks == nullptr) {
        state.SkipWithError("no player on the start screen");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const engine::Task<void> skin = looks->ReloadSkin(kSkins[next % kSkins.size()]);
        if (!Finish(game, skin, state)) return;
        const engine::Task<void> hat = looks->EquipHat(kHats[next % kHats.size()]);
        if (!Finish(game, hat, state)) return;
        ++next;
    }
}

void BM_FightFrameDrawCalls(benchmark::State& state) {
    PlayedGame game("skins_bench_fight", kFight);
    if (game.world() == nullptr) {
        state.SkipWithError("the game did not boot");
        return;
    }
    engine::render::NullRenderBackend backend;
    for (auto _ : state) {
        const engine::render::RenderFrame frame =
            engine::render::RenderScene(*game.world()).Gather(720, 1280);
        backend.Render(frame);
    }
    state.counters["draw_calls"] = backend.lastFrame().drawCalls;
}

BENCHMARK(BM_PutOnASkinAndAHat)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_FightFrameDrawCalls)->Unit(benchmark::kMicrosecond);

}  // namespace
