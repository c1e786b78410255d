/*
 * Lays posed character meshes out in a grid, then hats on a posed wearer, and renders the grid
 * once into a picture file. One pose is worked out from the rig up front and shared by all the
 * models. The skins come first because that loop also finds the wearer the hats need, and a
 * running slot number carries on from one loop to the next. The camera is set up last, since its
 * height and position depend on how many rows were filled.
 */
#include "app/model_sheet.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/model_studio.h"
#include "engine/anim/anim_assets.h"
#include "engine/assets/asset_database.h"
#include "engine/core/world.h"
#include "engine/gl/png_file.h"
#include "engine/render/camera.h"
#include "engine/render/render_assets.h"
#include "engine/render/skinned_mesh.h"

namespace app {
namespace {

constexpr int kColumns = 11;
constexpr float kSpacing = 1.05f;
constexpr float kRowHeight = 2.35f;
// The picture's shape has to suit the grid. Three rows give a view 7.05 units tall, and 2300 /
// 1400 makes that about 11.58 wide, just over the 11.55 that eleven columns at 1.05 take up.
constexpr int kWidth = 2300;
constexpr int kHeight = 1400;

// Arms out and bent, one leg striding: every joint the skin has to follow, bent at once.
const BoneTurns& ShowPose() {
    static const BoneTurns turns = {{"leftArm", engine::math::Euler(0, 0, -35)},
                                    {"rightArm", engine::math::Euler(0, 0, 35)},
                                    {"leftForeArm", engine::math::Euler(-50, 0, 0)},
                                    {"rightForeArm", engine::math::Euler(-20, 0, 0)},
                                    {"leftUpLeg", engine::math::Euler(-25, 0, 0)},
                                    {"leftLeg", engine::math::Euler(35, 0, 0)},
                                    {"head", engine::math::Euler(0, -15, 0)}};
    return turns;
}

// Slots fill a row from left to right, then move down. Slot 13 is row 1, column 2, so it lands at
// x = (5 - 2) * 1.05 = 3.15 and y = -2.35.
void Place(engine::World& world, const std::string& name, engine::render::Mesh mesh, int slot) {
    engine::GameObject& object = ShowMesh(world, name, std::move(mesh));
    const int row = slot / kColumns;
    const int column = slot % kColumns;
    // The camera looks back along -z, so its right is -x: the first column stands at +x.
    object.transform().SetPosition({((kColumns - 1) / 2.0f - static_cast<float>(column)) * kSpacing,
                                    -kRowHeight * static_cast<float>(row), 0});
    // Turned a little, so that what sticks out behind (fins, tails, capes) shows.
    object.transform().SetRotation(engine::math::Euler(0, 25, 0));
}

}  // namespace

int RenderModelSheet(const std::filesystem::path& assetsRoot, const std::filesystem::path& file) {
    engine::assets::AssetDatabase database({.root = assetsRoot});
    engine::render::RegisterRenderAssets(database);
    engine::anim::RegisterAnimationAssets(database);
    auto rig = database.Load<engine::anim::Armature>(kHumanoidRig);
    if (!rig) {
        std::fprintf(stderr, "game: %s\n", rig.error().c_str());
        return 1;
    }
    const std::vector<engine::Matrix4> pose = PoseRig(*rig.value(), ShowPose());
    const engine::Matrix4 head = pose[static_cast<std::size_t>(rig.value()->FindBone("head"))];

    auto studio = ModelStudio::Open(assetsRoot);
    if (!studio) {
        std::fprintf(stderr, "game: %s\n", studio.error().c_str());
        return 1;
    }
    engine::World world;

    int slot = 0;
    std::shared_ptr<const engine::render::SkinnedMesh> wearer;
    for (const std::string& id : AssetIdsIn(assetsRoot, "characters/skins")) {
        auto model = database.Load<engine::render::SkinnedMesh>(id);
        if (!model) {
            std::fprintf(stderr, "game: %s\n", model.error().c_str());
            return 1;
        }
        // The wearer is chosen by id, not by its place in the list. Without that skin the pointer
        // stays null and the hats are drawn on their own.
        if (id == "characters/skins/hero") wearer = model.value();
        Place(world, id, engine::render::PoseMesh(*model.value(), pose), slot++);
    }
    for (const std::string& id : AssetIdsIn(assetsRoot, "characters/hats")) {
        auto hat = database.Load<engine::render::Mesh>(id);
        if (!hat) {
            std::fprintf(stderr, "game: %s\n", hat.error().c_str());
            return 1;
        }
        engine::render::Mesh worn =
            wearer ? engine::render::PoseMesh(*wearer, pose) : engine::render::Mesh{};
        // The head's posed placement goes in with the hat, so that the hat follows the turned
        // head.
        worn.Append(*hat.value(), head);
        // ShowMesh sets a single material, so body and hat are joined into one submesh covering
        // all the indices.
        worn.submeshes = {{0, static_cast<int>(worn.indices.size())}};
        Place(world, id, std::move(worn), slot++);
    }

    // Rounds up, so a partly filled row counts: 23 slots give 33 / 11 = 3 rows, 22 give 32 / 11 =
    // 2.
    const int rows = (slot + kColumns - 1) / kColumns;
    engine::GameObject& eye = world.CreateObject("Camera");
    // Centred one unit above the middle of the row origins. With three rows y is -1.35 and the
    // view runs from 2.175 down to -4.875, which takes in the last row's origin at -4.7.
    eye.transform().SetPosition({0, 1.0f - kRowHeight * static_cast<float>(rows - 1) / 2.0f, 20});
    eye.transform().SetRotation(engine::math::Euler(0, 180, 0));
    auto& camera = eye.AddComponent<engine::render::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kRowHeight * static_cast<float>(rows) / 2.0f;
    camera.clearFlags = engine::render::CameraClear::SolidColor;
    camera.backgroundColor = {0.82f, 0.86f, 0.9f, 1};
    camera.farClipPlane = 60;
    AddSun(world);

    engine::gl::GlRenderer& renderer = *studio.value().renderer;
    renderer.Render(world, kWidth, kHeight);
    if (auto written = engine::gl::WritePng(file, renderer.ReadFrame()); !written) {
        std::fprintf(stderr, "game: %s\n", written.error().c_str());
        return 1;
    }
    std::printf("%d models drawn into %s\n", slot, file.string().c_str());
    return 0;
}

}  // namespace app
