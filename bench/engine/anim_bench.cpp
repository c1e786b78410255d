// The fighter's animation cost per frame: one animator step (parameters, transitions, events)
// and the pose laid onto the 53 bones of the humanoid armature, running and mid-blend.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/anim/anim_assets.h"
#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animator.h"
#include "engine/anim/armature_bones.h"
#include "engine/assets/asset_database.h"
#include "engine/core/world.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The shipped assets of this checkout.
std::filesystem::path ShippedAssets() {
    return GAME_ASSETS_DIR;
}

// Takes the run's footstep events, as the fighter's step effects would.
struct Steps : engine::Component, engine::anim::AnimationEventReceiver {
    Steps() { ExposeAnimationMethod("Step", this, &Steps::Step); }
    void Step(int foot) { taken += foot + 1; }
    int taken = 0;
};

struct Fighter {
    Fighter() {
        engine::anim::RegisterAnimationAssets(database);
        bones = engine::anim::BuildArmature(
            database.Load<engine::anim::Armature>("rig/humanoid").value(), body.transform());
        animator.SetController(
            database.Load<engine::anim::AnimatorController>("anim/fighter").value());
        animator.SetFloat("zSpeed", 6);
    }
    engine::assets::AssetDatabase database{{ShippedAssets()}};
    engine::World world;
    engine::GameObject& body = world.CreateObject("Fighter");
    engine::anim::ArmatureBones bones;
    engine::anim::Animator& animator = body.AddComponent<engine::anim::Animator>();
    Steps& steps = body.AddComponent<Steps>();
};

void BM_AnimatorStepRunning(benchmark::State& state) {
    Fighter fighter;
    fighter.animator.Play("Run");
    for (auto _ : state) {
        fighter.animator.Evaluate(kFrame);
    }
    benchmark::DoNotOptimize(fighter.steps.taken);
    state.counters["bones"] = fighter.bones.boneCount();
}
BENCHMARK(BM_AnimatorStepRunning);

// The worst frame: run blending into the giant run while the hit plays on the second layer
// (three clips sampled). Each iteration re-enters the run and the hit, so it holds two steps:
// the one that starts the blend and the one inside it.
void BM_AnimatorTwoStepsBlendingWithHit(benchmark::State& state) {
    Fighter fighter;
    fighter.animator.SetInteger("moveState", 1);
    for (auto _ : state) {
        fighter.animator.Play("Run");
        fighter.animator.Play("Hit", 1, 0.1f);
        fighter.animator.Evaluate(0);
        fighter.animator.Evaluate(kFrame);
    }
    benchmark::DoNotOptimize(fighter.steps.taken);
}
BENCHMARK(BM_AnimatorTwoStepsBlendingWithHit);

}  // namespace
