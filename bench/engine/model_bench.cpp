// What a glTF character costs: reading one from its file (once per skin, at load), and posing
// it on the CPU (what a skinned fighter would pay every frame it is drawn).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/anim/anim_assets.h"
#include "engine/anim/armature.h"
#include "engine/assets/asset_database.h"
#include "engine/render/glb_reader.h"
#include "engine/render/skinned_mesh.h"

namespace {

using namespace engine;

const std::filesystem::path kAssets = GAME_ASSETS_DIR;

std::shared_ptr<const anim::Armature> Rig() {
    static assets::AssetDatabase database({.root = kAssets});
    static const bool registered = (anim::RegisterAnimationAssets(database), true);
    (void)registered;
    return database.Load<anim::Armature>("rig/humanoid").value();
}

std::vector<std::string> BoneNames() {
    std::vector<std::string> names;
    for (const auto& bone : Rig()->bones()) names.push_back(bone.name);
    return names;
}

void BM_ReadCharacter(benchmark::State& state) {
    const auto names = BoneNames();
    for (auto _ : state) {
        auto model = render::ReadGlb(kAssets / "characters/skins/hero.glb", names);
        benchmark::DoNotOptimize(model);
    }
}
BENCHMARK(BM_ReadCharacter)->Unit(benchmark::kMillisecond);

void BM_PoseCharacter(benchmark::State& state) {
    const auto model = render::ReadGlb(kAssets / "characters/skins/hero.glb", BoneNames()).value();
    const std::vector<Matrix4> placements = Rig()->RestPlacements();
    for (auto _ : state) {
        render::Mesh posed = render::PoseMesh(model, placements);
        benchmark::DoNotOptimize(posed.positions.data());
    }
    state.counters["vertices"] = static_cast<double>(model.mesh.vertexCount());
}
BENCHMARK(BM_PoseCharacter)->Unit(benchmark::kMicrosecond);

}  // namespace
