// Tweens per frame: a world frame with 1000 running tweens against the same world without
// them, the tween step alone, sequences, and making tweens.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

// Returns plain pointers to objects the world owns, so they are usable only while that world
// lives. The vector itself can be dropped at once, as the callers that pass it straight to
// StartMixedTweens do.
std::vector<GameObject*> MakeObjects(World& world, int count) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < count; ++i) objects.push_back(&world.CreateObject("box"));
    return objects;
}

// A mix like a busy screen and road: moves, turns, scales and punches, endless so they stay.
void StartMixedTweens(const std::vector<GameObject*>& objects) {
    int i = 0;
    for (GameObject* object : objects) {
        Transform& t = object->transform();
        // Deals the four kinds out in turn, so 1000 objects give 250 of each. Their durations of
        // 1, 2, 0.5 and 0.75 seconds end a loop after 60, 120, 30 and 45 frames, which spreads the
        // loop ends out; all four coincide only every 360 frames.
        switch (i++ % 4) {
            case 0:
                tween::Move(t, Vector3(1.0f, 2.0f, 3.0f), 1.0f)
                    .SetEase(tween::Ease::InOutSine)
                    .SetLoops(-1, tween::LoopType::Yoyo);
                break;
            case 1:
                // A full turn ends in the orientation it began with, so starting the next loop
                // causes no jump. At linear ease it is 3 degrees a frame.
                tween::LocalRotate(t, Vector3(-360.0f, 0.0f, 0.0f), 2.0f,
                                   tween::RotateMode::LocalAxisAdd)
                    .SetEase(tween::Ease::Linear)
                    .SetLoops(-1);
                break;
            case 2:
                tween::Scale(t, 1.5f, 0.5f)
                    .SetEase(tween::Ease::OutBack)
                    .SetLoops(-1, tween::LoopType::Yoyo);
                break;
            default: tween::PunchScale(t, Vector3(0.2f), 0.75f).SetLoops(-1); break;
        }
    }
}

// The baseline: subtracting its time from that of WorldFrameWithTweens leaves what the tweens add
// to a frame. Objects are made before the loop in both, so creation is not timed.
void WorldFrameWithoutTweens(benchmark::State& state) {
    World world;
    MakeObjects(world, static_cast<int>(state.range(0)));
    for (auto _ : state) world.Step(kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(WorldFrameWithoutTweens)->Arg(1000);

void WorldFrameWithTweens(benchmark::State& state) {
    World world;
    StartMixedTweens(MakeObjects(world, static_cast<int>(state.range(0))));
    for (auto _ : state) world.Step(kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(WorldFrameWithTweens)->Arg(1000);

void TweenStepOnly(benchmark::State& state) {
    World world;
    StartMixedTweens(MakeObjects(world, static_cast<int>(state.range(0))));
    tween::TweenManager& manager = world.EnsureSystem<tween::TweenManager>();
    // Steps the manager directly instead of the world, which keeps the rest of the world's frame
    // out of the time.
    for (auto _ : state) manager.Step(kFrame, kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TweenStepOnly)->Arg(1000);

// 250 endless sequences of four tweens each: 1000 tweens played through sequences.
void SequenceStep(benchmark::State& state) {
    World world;
    // Sized once and never grown, because the tweens below keep raw pointers to its elements.
    // Sequence 3, for example, drives values 12 to 15.
    std::vector<float> values(static_cast<size_t>(state.range(0)) * 4, 0.0f);
    for (size_t i = 0; i < values.size(); i += 4) {
        tween::Sequence sequence = tween::Sequence::Create();
        for (size_t j = i; j < i + 4; ++j) {
            float* value = &values[j];
            // The pointer is captured by value, since the local variable is gone before the tween
            // first runs. Four appended quarter seconds make one pass of a second, 15 frames to a
            // tween.
            sequence.Append(tween::To([value] { return *value; }, [value](float v) { *value = v; },
                                      1.0f, 0.25f));
        }
        sequence.SetLoops(-1, tween::LoopType::Yoyo);
    }
    tween::TweenManager& manager = world.EnsureSystem<tween::TweenManager>();
    for (auto _ : state) manager.Step(kFrame, kFrame);
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * state.range(0) * 4);
}
BENCHMARK(SequenceStep)->Arg(250);

// Making 1000 short tweens, playing them to their end and sweeping them away.
void CreatePlayAndFinish(benchmark::State& state) {
    World world;
    const std::vector<GameObject*> objects = MakeObjects(world, static_cast<int>(state.range(0)));
    tween::TweenManager& manager = world.EnsureSystem<tween::TweenManager>();
    for (auto _ : state) {
        // The duration equals the one step that follows, so each iteration's tweens reach their
        // end within it and do not pile up over the run. The objects are reused, which leaves
        // their creation out of the time.
        for (GameObject* object : objects) tween::Move(object->transform(), Vector3(1.0f), kFrame);
        manager.Step(kFrame, kFrame);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CreatePlayAndFinish)->Arg(1000);

}  // namespace
