// A boss fight's frames: two fighters with the shipped rig and attack clips exchanging blows,
// the player at six taps a second and the boss on its rhythm. Reported as simulated seconds
// per real second, the figure the headless balance runs live on.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <tuple>

#include "app/game_asset_types.h"
#include "engine/anim/anim_assets.h"
#include "engine/assets/asset_database.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/character/char_setup.h"
#include "game/character/character.h"
#include "game/character/fighter_builder.h"
#include "game/combat/combat_fighter.h"
#include "game/combat/enemy_controller.h"
#include "game/remote/assets_root.h"

namespace {

// The shipped assets of this checkout.
std::filesystem::path ShippedAssets() {
    return game::DefaultAssetsRoot();
}

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerTap = 10;  // six taps a second
const int kFramesPerBossBlow = static_cast<int>(game::EnemyController::kAttackInterval * 60);

std::shared_ptr<game::CharSetup> Setup(float health) {
    auto setup = std::make_shared<game::CharSetup>();
    setup->health = health;
    setup->damage = 1;
    setup->attackSpeed = 0.4f;
    setup->adrenalinMultiplier = 2;
    return setup;
}

game::Character& Fighter(engine::World& world, engine::assets::AssetDatabase& database,
                         bool isPlayer) {
    game::FighterParts parts;
    parts.armature = database.Load<engine::anim::Armature>("rig/humanoid").value();
    parts.controller = database.Load<engine::anim::AnimatorController>("anim/fighter").value();
    parts.setup = Setup(1e9f);  // nobody falls: every frame is a fighting frame
    parts.isPlayer = isPlayer;
    game::Character& fighter = game::BuildFighter(world, parts, isPlayer ? "Player" : "Boss");
    fighter.gameObject().AddComponent<game::CombatFighter>();
    std::ignore = fighter.Initiate(game::ESkin::Hero, {}, {}, "");
    return fighter;
}

void BossFightFrames(benchmark::State& state) {
    engine::KeyValueStore::InstallDevice(engine::KeyValueStore::InMemory());
    engine::assets::AssetDatabase database({ShippedAssets()});
    app::RegisterGameAssetTypes(database);
    engine::World world;
    game::Character& player = Fighter(world, database, true);
    game::Character& boss = Fighter(world, database, false);
    boss.transform().SetPosition({0, 0, 1.2f});
    world.Step(kFrame);
    player.StartCombat(boss);
    boss.StartCombat(player);
    long frame = 0;
    double realSeconds = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        if (frame % kFramesPerTap == 0) player.Attack(true);
        if (frame % kFramesPerBossBlow == 0) boss.Attack(false);
        world.Step(kFrame);
        ++frame;
        realSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    state.counters["simulated_s_per_real_s"] = realSeconds > 0 ? frame * kFrame / realSeconds : 0;
    engine::KeyValueStore::InstallDevice(nullptr);
}
BENCHMARK(BossFightFrames);

}  // namespace
