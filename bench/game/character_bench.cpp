/*
 * Times two parts of a running fighter apart from the rest of the frame: moving along the road,
 * and the physics step once the fighter has become a ragdoll. Each benchmark builds its own Scene,
 * whose constructor lays the road and colliders, builds and initiates the player, runs one world
 * frame and only then starts the movement. After that the loops call CharMovement or PhysicsWorld
 * directly and never step the world, so animation and other components stay out of the figures.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/anim/anim_assets.h"
#include "engine/assets/asset_database.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/character/char_movement.h"
#include "game/character/char_setup.h"
#include "game/character/character.h"
#include "game/character/fighter_builder.h"
#include "game/character/pawn.h"
#include "game/remote/assets_root.h"
#include "game/road/path_manager.h"

namespace {

// A 1 km road with ground under it and the player's fighter on it.
struct Scene {
    Scene() {
        engine::anim::RegisterAnimationAssets(database);
        auto& manager = world.CreateObject("Path Manager").AddComponent<game::PathManager>();
        auto& road = world.CreateObject("Road");
        road.AddComponent<game::PathObject>().road = {
            {{0, 0, 0}, {60, 0, 330}, {-60, 3, 660}, {0, 0, 1000}}, false};
        manager.paths.emplace_back().Bind(road);
        auto& floor = world.CreateObject("Floor");
        // Half the box's height below zero, which puts its top at y = 0. Along z it reaches from
        // -50 to 1050, past both ends of the road.
        floor.transform().SetPosition({0, -0.5f, 500});
        floor.AddComponent<engine::BoxCollider>().SetSize({200, 1, 1100});
        for (int i = 0; i < 100; ++i) {
            auto& rail = world.CreateObject("Rail");
            // Even rails stand at x = -4 and odd ones at 4, from z = 0 to 990. Rail 3, for
            // example, is at x = 4, z = 30.
            rail.transform().SetPosition({(i % 2 ? 4.0f : -4.0f), 0.5f, 10.0f * i});
            rail.AddComponent<engine::BoxCollider>().SetSize({0.2f, 1, 9});
        }
        auto setup = std::make_shared<game::CharSetup>();
        setup->acceleration = 10;
        setup->speed = 8;
        setup->axisSpeed = 1.5f;
        setup->levelWidth = 4;
        setup->health = 100;
        game::FighterParts parts;
        parts.isPlayer = true;
        parts.setup = setup;
        parts.armature = database.Load<engine::anim::Armature>("rig/humanoid").value();
        parts.controller = database.Load<engine::anim::AnimatorController>("anim/fighter").value();
        player = &game::BuildFighter(world, parts, "Player");
        std::ignore = player->Initiate(game::ESkin::Hero, {}, {}, "");
        world.Step(1.0f / 60);
        player->StartMoving();
    }
    engine::World world;
    engine::assets::AssetDatabase database{{game::DefaultAssetsRoot()}};
    // Points into the world, which owns the fighter.
    game::Character* player = nullptr;
};

void BM_PlayerMovementUpdate(benchmark::State& state) {
    Scene scene;
    game::CharMovement& movement = *scene.player->Movement();
    int frame = 0;
    for (auto _ : state) {
        // Thirty calls to one side and thirty back cancel out over 60, so the player weaves
        // without drifting steadily towards an edge.
        movement.Move((frame++ % 60 < 30) ? -0.01f : 0.01f, 1);
        movement.UpdateMovement();
        // Sends the player back to the start before the road's end near 1000, so a run of any
        // length keeps measuring movement along it.
        if (movement.DistanceTraveled() > 900) movement.SetPosition(0);
    }
}
BENCHMARK(BM_PlayerMovementUpdate);

void BM_RagdollStepAmong100StaticColliders(benchmark::State& state) {
    Scene scene;
    scene.player->hasRevive = false;
    scene.player->Kill(engine::Vector3(0, 2, -1), false);
    auto& physics = scene.world.EnsureSystem<engine::PhysicsWorld>();
    int steps = 0;
    for (auto _ : state) {
        physics.FixedStep(1.0f / 50);
        // Every 200 steps is every 4 simulated seconds at 50 steps a second. The throw itself is
        // kept out of the time.
        if (++steps % 200 == 0) {
            // Throw it again so the bodies are not all asleep.
            state.PauseTiming();
            for (const auto& body : scene.player->GetPawn()->RagdollBodies()) {
                body->SetVelocity({0, 3, 0});
            }
            state.ResumeTiming();
        }
    }
    state.counters["bodies"] = static_cast<double>(scene.player->GetPawn()->RagdollBodies().size());
}
BENCHMARK(BM_RagdollStepAmong100StaticColliders)->Unit(benchmark::kMicrosecond);

}  // namespace
