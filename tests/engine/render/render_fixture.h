/*
 * Builds a small world for render tests and reduces a gathered frame to object names that a test
 * can compare. AddBox fills the world, Seen gathers a frame at 720 by 1280 and passes its first
 * view to Names, so the names come out in draw order. Nothing is cached between calls, so a test
 * can change the world and call Seen again to observe the effect.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/procedural_meshes.h"
#include "engine/render/render_scene.h"

namespace engine::render::testing {

// A world with one camera at the origin looking along +z, and a helper that puts unit boxes
// in front of it.
class RenderFixture : public ::testing::Test {
protected:
    RenderFixture() { camera.gameObject().SetTag(Camera::kMainCameraTag); }

    MeshRenderer& AddBox(const std::string& name, const Vector3& position, int layer = 0,
                         std::shared_ptr<Material> material = nullptr) {
        GameObject& object = world.CreateObject(name);
        object.transform().SetPosition(position);
        object.SetLayer(layer);
        object.AddComponent<MeshFilter>().SetSharedMesh(box);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(material ? material : lit);
        return renderer;
    }

    static std::vector<std::string> Names(const CameraView& view) {
        std::vector<std::string> names;
        for (const DrawItem& item : view.draws) names.push_back(item.renderer->gameObject().name());
        return names;
    }

    std::vector<std::string> Seen() {
        const RenderFrame frame = RenderScene(world).Gather(720, 1280);
        // Reads the first view only, so a test with several cameras has to gather the frame
        // itself. No view at all gives the same empty list as a view without draws.
        return frame.views.empty() ? std::vector<std::string>{} : Names(frame.views.front());
    }

    // Must stay declared before camera, whose initializer creates an object in it.
    World world;
    Camera& camera = world.CreateObject("Main Camera").AddComponent<Camera>();
    std::shared_ptr<const Mesh> box = std::make_shared<Mesh>(meshes::Box({1, 1, 1}));
    std::shared_ptr<Material> lit = std::make_shared<Material>("Lit");
};

}  // namespace engine::render::testing
