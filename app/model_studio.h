#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/armature.h"
#include "engine/core/result.h"
#include "engine/gl/gl_renderer.h"
#include "engine/gl/gl_window.h"
#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

// Where the game's models are drawn outside a level (the model sheet, the item icons): a
// hidden window's context and the game's renderer in it. Needs a display (xvfb-run will do).
struct ModelStudio {
    std::unique_ptr<engine::gl::GlWindow> window;
    std::unique_ptr<engine::gl::GlRenderer> renderer;

    static engine::Result<ModelStudio> Open(const std::filesystem::path& assetsRoot);
};

inline constexpr const char* kHumanoidRig = "rig/humanoid";

// Each bone's turn away from its rest, by bone name; bones not named stay at rest.
using BoneTurns = std::map<std::string, engine::Quaternion>;
// Every bone's placement in the model for those turns, in the rig's bone order.
std::vector<engine::Matrix4> PoseRig(const engine::anim::Armature& rig, const BoneTurns& turns);

// "folder/stem" for every .json asset directly in the folder, sorted.
std::vector<std::string> AssetIdsIn(const std::filesystem::path& root, const std::string& folder);

// An object showing the mesh in the material every model is shown in.
engine::GameObject& ShowMesh(engine::World& world, const std::string& name,
                             engine::render::Mesh mesh);

// The light models are shown in: high and from the side of the viewer, so faces are lit and
// the shading still shows their shape.
void AddSun(engine::World& world);

}  // namespace app
