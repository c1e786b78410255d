/*
 * Supplies the pieces for drawing models outside a level: a window and renderer to draw with, bone
 * placements for a pose, a list of asset ids, and objects and light to fill a world. A caller
 * poses meshes with the placements, adds them to its own world and renders that world through the
 * studio.
 */
#include "app/model_studio.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/world.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace app {

engine::Result<ModelStudio> ModelStudio::Open(const std::filesystem::path& assetsRoot) {
    // The window can stay tiny because the size of the drawing is passed to the renderer with each
    // Render call.
    auto opened = engine::gl::GlWindow::Open(
        {.title = "models", .width = 64, .height = 64, .visible = false, .vsync = false});
    if (!opened) return engine::Error{opened.error() + " (try xvfb-run)"};
    // The renderer works in the window's context, so the window has to be open first.
    auto made =
        engine::gl::GlRenderer::Create(assetsRoot / "fonts/DejaVuSans-Bold.ttf", assetsRoot);
    if (!made) return engine::Error{made.error()};
    return ModelStudio{std::move(opened).value(), std::move(made).value()};
}

// Works in one pass, multiplying each bone's local placement onto its parent's finished one. This
// relies on the rig listing parents before their children; a negative parent marks a root.
std::vector<engine::Matrix4> PoseRig(const engine::anim::Armature& rig, const BoneTurns& turns) {
    std::vector<engine::Matrix4> placements;
    for (const engine::anim::ArmatureBone& bone : rig.bones()) {
        const auto turn = turns.find(bone.name);
        // The turn is multiplied on the right of the rest rotation, so it acts about the bone's
        // own resting axes.
        const engine::Quaternion rotation =
            bone.restRotation *
            (turn == turns.end() ? engine::Quaternion(1, 0, 0, 0) : turn->second);
        const engine::Matrix4 local =
            glm::translate(engine::Matrix4(1.0f), bone.restPosition) * glm::mat4_cast(rotation);
        placements.push_back(
            bone.parent < 0 ? local : placements[static_cast<std::size_t>(bone.parent)] * local);
    }
    return placements;
}

std::vector<std::string> AssetIdsIn(const std::filesystem::path& root, const std::string& folder) {
    std::vector<std::string> ids;
    std::error_code error;
    // A folder that cannot be opened gives an empty list, not an error.
    for (const auto& entry : std::filesystem::directory_iterator(root / folder, error)) {
        if (entry.path().extension() == ".json")
            ids.push_back(folder + "/" + entry.path().stem().string());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

engine::GameObject& ShowMesh(engine::World& world, const std::string& name,
                             engine::render::Mesh mesh) {
    engine::GameObject& object = world.CreateObject(name);
    object.AddComponent<engine::render::MeshFilter>().SetSharedMesh(
        std::make_shared<engine::render::Mesh>(std::move(mesh)));
    object.AddComponent<engine::render::MeshRenderer>().SetSharedMaterial(
        std::make_shared<engine::render::Material>("Character"));
    return object;
}

void AddSun(engine::World& world) {
    world.CreateObject("Sun").AddComponent<engine::render::Light>().transform().SetRotation(
        engine::math::Euler(35, 160, 0));
}

}  // namespace app
