// What the window build pays each frame before any GL call: gathering what the cameras see
// (the renderers of a road of N objects, a fighter's 10 bone-held parts), simulating the
// level's particles, and reading a property of the fighters' body material, which declares
// about a hundred names.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/particle_system.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/procedural_meshes.h"
#include "engine/render/property_lookup.h"
#include "engine/render/render_scene.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace {

using namespace engine;
using namespace engine::render;

// N road objects every 2 m ahead of the camera, left and right of the road, half of them
// behind the camera's back or beyond its far plane once the road is long.
void BuildRoad(World& world, int objects) {
    auto& camera = world.CreateObject("Main Camera").AddComponent<Camera>();
    camera.farClipPlane = 400.0f;
    camera.transform().SetPosition({0, 6, -8});
    camera.transform().SetEulerAngles({20, 0, 0});
    const auto box = std::make_shared<const Mesh>(meshes::Box({1, 1, 1}));
    const auto material = std::make_shared<Material>("Lit");
    for (int i = 0; i < objects; ++i) {
        GameObject& object = world.CreateObject("Pickup" + std::to_string(i));
        object.transform().SetPosition({(i % 2 ? 1.5f : -1.5f), 0.5f, 2.0f * i - 50.0f});
        object.AddComponent<MeshFilter>().SetSharedMesh(box);
        object.AddComponent<MeshRenderer>().SetSharedMaterial(material);
    }
    GameObject& fighter = world.CreateObject("Fighter");
    auto& body = fighter.AddComponent<SkinnedMeshRenderer>();
    body.SetRootBone(&fighter.transform());
    std::vector<Transform*> bones;
    for (int i = 0; i < 10; ++i) {
        GameObject& bone = world.CreateObject("Bone" + std::to_string(i), &fighter.transform());
        bone.transform().SetLocalPosition({0, 0.2f * i, 0});
        bones.push_back(&bone.transform());
    }
    body.SetBones(bones);
    body.SetSharedMaterial(std::make_shared<Material>("Character"));
    for (int i = 0; i < 10; ++i) {
        body.AttachPart({.bone = i, .mesh = box, .offset = Matrix4(1.0f), .material = 0});
    }
}

void BM_GatherFrame(benchmark::State& state) {
    World world;
    BuildRoad(world, static_cast<int>(state.range(0)));
    const RenderScene scene(world);
    std::size_t drawn = 0;
    for (auto _ : state) {
        const RenderFrame frame = scene.Gather(720, 1280);
        drawn = frame.views.front().draws.size();
        benchmark::DoNotOptimize(frame);
    }
    state.counters["drawn"] = static_cast<double>(drawn);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GatherFrame)->Arg(100)->Arg(500)->Arg(2000)->Complexity(benchmark::oN);

// Ten effects with 100 live particles each, as during a busy stretch of road.
void BM_SimulateParticles(benchmark::State& state) {
    World world;
    std::vector<anim::ParticleSystem*> systems;
    for (int i = 0; i < 10; ++i) {
        auto& system = world.CreateObject("Effect").AddComponent<anim::ParticleSystem>();
        system.playOnAwake = false;
        system.rateOverTime = 100.0f;
        system.startLifetime = anim::ParticleFloat::Constant(1.0f);
        system.startSpeed = anim::ParticleFloat::Between(1, 3);
        system.gravityModifier = 0.5f;
        system.Play();
        for (int frame = 0; frame < 120; ++frame) system.Simulate(1.0f / 60.0f);
        systems.push_back(&system);
    }
    for (auto _ : state) {
        for (anim::ParticleSystem* system : systems) system->Simulate(1.0f / 60.0f);
    }
    state.counters["particles"] = static_cast<double>(systems.front()->particleCount() * 10);
}
BENCHMARK(BM_SimulateParticles);

// The last-declared name is the worst case of the linear walk over a shader's names.
void BM_LookupBodyProperty(benchmark::State& state) {
    const Material body("Character");
    const PropertyId last = "_StoneCol02";
    const PropertyLookup lookup(body, nullptr, nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(lookup.GetColor(last));
}
BENCHMARK(BM_LookupBodyProperty);

}  // namespace
