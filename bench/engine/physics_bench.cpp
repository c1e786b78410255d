// Physics costs of a fight on the road: a ragdoll falling onto the road among trigger volumes
// and static colliders, stepped at the fixed 1/50 s through the world's frame.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/instantiate.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/cone_twist_joint.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_assets.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace {

using namespace engine;

constexpr float kStep = 1.0f / 50.0f;

struct Bone {
    const char* name;
    int parent;      // index into the table, -1 for the root
    Vector3 offset;  // from the parent bone
    float radius;
    float length;
    bool hinge;
};

// A humanoid of 15 bones; the first 11 make the usual ragdoll (no hands or feet).
constexpr std::array<Bone, 15> kBones{{
    {"Hips", -1, {0.0f, 1.0f, 0.0f}, 0.15f, 0.3f, false},
    {"Spine", 0, {0.0f, 0.2f, 0.0f}, 0.14f, 0.3f, false},
    {"Chest", 1, {0.0f, 0.25f, 0.0f}, 0.16f, 0.3f, false},
    {"Head", 2, {0.0f, 0.35f, 0.0f}, 0.12f, 0.25f, false},
    {"LeftUpperArm", 2, {-0.25f, 0.15f, 0.0f}, 0.06f, 0.3f, false},
    {"LeftLowerArm", 4, {-0.3f, 0.0f, 0.0f}, 0.05f, 0.3f, true},
    {"RightUpperArm", 2, {0.25f, 0.15f, 0.0f}, 0.06f, 0.3f, false},
    {"RightLowerArm", 6, {0.3f, 0.0f, 0.0f}, 0.05f, 0.3f, true},
    {"LeftUpperLeg", 0, {-0.12f, -0.1f, 0.0f}, 0.08f, 0.45f, false},
    {"LeftLowerLeg", 8, {0.0f, -0.45f, 0.0f}, 0.07f, 0.45f, true},
    {"RightUpperLeg", 0, {0.12f, -0.1f, 0.0f}, 0.08f, 0.45f, false},
    {"RightLowerLeg", 10, {0.0f, -0.45f, 0.0f}, 0.07f, 0.45f, true},
    {"LeftHand", 5, {-0.3f, 0.0f, 0.0f}, 0.04f, 0.1f, false},
    {"RightHand", 7, {0.3f, 0.0f, 0.0f}, 0.04f, 0.1f, false},
    {"LeftFoot", 9, {0.0f, -0.45f, 0.1f}, 0.05f, 0.15f, false},
}};

// Bones are children of their parent bones, as in an armature, each with its own body.
void BuildRagdoll(World& world, int boneCount) {
    std::array<GameObject*, kBones.size()> made{};
    for (int i = 0; i < boneCount; ++i) {
        const Bone& bone = kBones[static_cast<size_t>(i)];
        Transform* parent =
            bone.parent >= 0 ? &made[static_cast<size_t>(bone.parent)]->transform() : nullptr;
        GameObject& object = world.CreateObject(bone.name, parent);
        object.transform().SetLocalPosition(bone.offset +
                                            Vector3(0.0f, parent ? 0.0f : 2.0f, 0.0f));
        auto& capsule = object.AddComponent<CapsuleCollider>();
        capsule.SetRadius(bone.radius);
        capsule.SetHeight(bone.length);
        object.AddComponent<Rigidbody>().SetMass(bone.radius * 40.0f);
        if (parent != nullptr) {
            Joint& joint = bone.hinge ? static_cast<Joint&>(object.AddComponent<HingeJoint>())
                                      : object.AddComponent<ConeTwistJoint>();
            joint.SetConnectedBody(parent->gameObject().GetComponent<Rigidbody>());
            if (auto* hinge = dynamic_cast<HingeJoint*>(&joint)) hinge->SetLimits(-5.0f, 120.0f);
        }
        made[static_cast<size_t>(i)] = &object;
    }
}

void BuildRoad(World& world, int triggers, int statics) {
    GameObject& road = world.CreateObject("road");
    road.transform().SetPosition({0.0f, -0.5f, 0.0f});
    road.AddComponent<BoxCollider>().SetSize({8.0f, 1.0f, 400.0f});
    for (int i = 0; i < triggers; ++i) {
        GameObject& pickup = world.CreateObject("pickup");
        pickup.transform().SetPosition(
            {static_cast<float>(i % 3) - 1.0f, 0.5f, 2.0f * static_cast<float>(i) - 4.0f});
        auto& sphere = pickup.AddComponent<SphereCollider>();
        sphere.SetIsTrigger(true);
    }
    for (int i = 0; i < statics; ++i) {
        GameObject& rail = world.CreateObject("rail");
        rail.transform().SetPosition(
            {i % 2 == 0 ? -4.2f : 4.2f, 0.5f, 4.0f * static_cast<float>(i / 2) - 10.0f});
        rail.AddComponent<BoxCollider>().SetSize({0.2f, 1.0f, 3.8f});
    }
}

// One iteration: a fresh scene, then 1000 steps; the time is per step.
void RagdollOnTheRoad(benchmark::State& state) {
    const int bones = static_cast<int>(state.range(0));
    const int triggers = static_cast<int>(state.range(1));
    const int statics = static_cast<int>(state.range(2));
    constexpr int kSteps = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        world->EnsureSystem<PhysicsWorld>();
        BuildRoad(*world, triggers, statics);
        BuildRagdoll(*world, bones);
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) world->Step(kStep);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
    state.counters["per_step"] = benchmark::Counter(
        static_cast<double>(state.iterations() * kSteps),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(RagdollOnTheRoad)
    ->ArgNames({"bones", "triggers", "statics"})
    ->Args({11, 50, 0})
    ->Args({15, 0, 100})
    ->Unit(benchmark::kMillisecond);

// The ragdoll alone while it is still falling: the first 50 steps, the costliest.
void RagdollFalling(benchmark::State& state) {
    constexpr int kSteps = 50;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        world->EnsureSystem<PhysicsWorld>();
        BuildRoad(*world, 0, 100);
        BuildRagdoll(*world, 15);
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) world->Step(kStep);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(RagdollFalling)->Unit(benchmark::kMicrosecond);

// Where the i-th of count pick-ups lies: three rows along 2,000 units of road.
Vector3 PickUpPlace(int i, int count) {
    return {static_cast<float>(i % 3) - 1.0f, 0.5f, 2000.0f * i / count};
}

// A level's pick-ups: static triggers made at their parent's origin, which a step sees before
// they are placed along 2,000 units of road, then the level quit. Measures the first step,
// the placing, a second step and the teardown.
void PickUpsPlacedAfterTheirFirstStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto world = std::make_unique<World>();
        world->EnsureSystem<PhysicsWorld>();
        GameObject& road = world->CreateObject("Road");
        std::vector<GameObject*> pickUps;
        for (int i = 0; i < count; ++i) {
            GameObject& pickUp = world->CreateObject("PickUp", &road.transform());
            auto& box = pickUp.AddComponent<BoxCollider>();
            box.SetIsTrigger(true);
            pickUps.push_back(&pickUp);
        }
        world->Step(kStep);
        for (int i = 0; i < count; ++i) {
            pickUps[static_cast<size_t>(i)]->transform().SetLocalPosition(PickUpPlace(i, count));
        }
        world->Step(kStep);
        world.reset();
    }
}
BENCHMARK(PickUpsPlacedAfterTheirFirstStep)->Arg(2000)->Unit(benchmark::kMillisecond);

// The same pick-ups as the spawners make them: from a template with a trigger box, placed
// after each is made and a step has seen it at its parent's origin (range 0), or made where
// it stands (range 1). Measures making them, two steps and the teardown.
void PickUpsFromATemplate(benchmark::State& state) {
    const int count = 2000;
    const bool madeWhereTheyStand = state.range(0) == 1;
    const auto root = std::filesystem::temp_directory_path() / "physics_bench";
    std::filesystem::create_directories(root / "templates");
    std::ofstream(root / "templates/pick_up.json")
        << R"({"type": "Template", "root": {"name": "PickUp", "components": [)"
        << R"({"type": "BoxCollider", "fields": {"isTrigger": true}}]}})";
    assets::AssetDatabase database({root});
    RegisterPhysicsAssets(database);
    auto pickUp = database.Load<assets::TemplateAsset>("templates/pick_up");
    if (!pickUp) {
        state.SkipWithError(pickUp.error().c_str());
        return;
    }
    for (auto _ : state) {
        auto world = std::make_unique<World>();
        world->EnsureSystem<PhysicsWorld>();
        GameObject& road = world->CreateObject("Road");
        std::vector<GameObject*> made;
        for (int i = 0; i < count; ++i) {
            if (madeWhereTheyStand) {
                assets::Instantiate(
                    *world, *pickUp.value(), &road.transform(), nullptr,
                    assets::InstancePlacement{PickUpPlace(i, count), Quaternion{1, 0, 0, 0}});
            } else {
                made.push_back(&assets::Instantiate(*world, *pickUp.value(), &road.transform()));
            }
        }
        world->Step(kStep);
        for (std::size_t i = 0; i < made.size(); ++i) {
            made[i]->transform().SetPosition(PickUpPlace(static_cast<int>(i), count));
        }
        world->Step(kStep);
        world.reset();
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(PickUpsFromATemplate)
    ->ArgName("madeWhereTheyStand")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// Trigger boxes in three rows along 2,000 units of road, as a level's pick-ups lie.
void AddPickUpRows(World& world, int count) {
    for (int i = 0; i < count; ++i) {
        GameObject& pickUp = world.CreateObject("PickUp");
        pickUp.transform().SetPosition(PickUpPlace(i, count));
        pickUp.AddComponent<BoxCollider>().SetIsTrigger(true);
    }
}

// A runner's questions at z each frame: its two ground rays and its trigger sweep.
void AskAsTheRunnerDoes(PhysicsWorld& physics, float z, std::array<Collider*, 10>& found) {
    for (const float side : {-0.3f, 0.3f}) {
        benchmark::DoNotOptimize(physics.Raycast({side, 2.0f, z}, {0.0f, -1.0f, 0.0f}, 5.0f,
                                                 LayerMask::Everything(), QueryTriggers::Ignore));
    }
    benchmark::DoNotOptimize(
        physics.OverlapBox({0.0f, 1.0f, z}, {0.5f, 100.0f, 0.6f}, Quaternion{1, 0, 0, 0}, found));
}

// What a running frame asks of the physics: a runner's body moved, two ground rays and the
// trigger sweep of a tall box, among pick-ups along the road.
void RunnerQueriesAmongPickUps(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world;
    PhysicsWorld& physics = world.EnsureSystem<PhysicsWorld>();
    BuildRoad(world, 0, 0);
    AddPickUpRows(world, count);
    GameObject& runner = world.CreateObject("Runner");
    runner.AddComponent<CapsuleCollider>();
    runner.AddComponent<Rigidbody>().SetIsKinematic(true);
    world.Step(kStep);
    std::array<Collider*, 10> found{};
    float z = 0.0f;
    for (auto _ : state) {
        z = z > 2000.0f ? 0.0f : z + 0.15f;
        runner.transform().SetPosition({0.0f, 1.0f, z});
        AskAsTheRunnerDoes(physics, z, found);
    }
}
BENCHMARK(RunnerQueriesAmongPickUps)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Quitting a level of pick-ups: 2,000 trigger boxes along the road that two steps have seen,
// some of them touching a runner. Measures the teardown alone.
void PickUpsQuit(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        world->EnsureSystem<PhysicsWorld>();
        BuildRoad(*world, 0, 0);
        AddPickUpRows(*world, count);
        GameObject& runner = world->CreateObject("Runner");
        runner.transform().SetPosition({0.0f, 1.0f, 0.0f});
        runner.AddComponent<CapsuleCollider>();
        runner.AddComponent<Rigidbody>().SetIsKinematic(true);
        world->Step(kStep);
        world->Step(kStep);
        state.ResumeTiming();
        world.reset();
    }
}
BENCHMARK(PickUpsQuit)->Arg(2000)->Unit(benchmark::kMillisecond);

// A whole frame of a runner among pick-ups: its body moved, its two ground rays and trigger
// sweep, and the fixed step, with a fallen ragdoll lying on the road beside it.
void FrameAmongPickUps(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world;
    PhysicsWorld& physics = world.EnsureSystem<PhysicsWorld>();
    BuildRoad(world, 0, 0);
    AddPickUpRows(world, count);
    BuildRagdoll(world, 11);
    GameObject& runner = world.CreateObject("Runner");
    runner.AddComponent<CapsuleCollider>().SetIsTrigger(true);
    runner.AddComponent<Rigidbody>().SetIsKinematic(true);
    for (int i = 0; i < 200; ++i) world.Step(kStep);  // the ragdoll has fallen
    std::array<Collider*, 10> found{};
    float z = 0.0f;
    for (auto _ : state) {
        z = z > 2000.0f ? 0.0f : z + 0.15f;
        runner.transform().SetPosition({0.0f, 1.0f, z});
        AskAsTheRunnerDoes(physics, z, found);
        world.Step(kStep);
    }
}
BENCHMARK(FrameAmongPickUps)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
