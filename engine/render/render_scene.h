#pragma once

#include <vector>

#include "engine/render/draw_item.h"
#include "engine/render/property_sheet.h"
#include "engine/render/render_settings.h"

namespace engine {
class World;
}

namespace engine::render {

class Camera;

struct LightItem {
    Vector3 direction;
    Color color;
    float intensity = 1.0f;
    bool shadows = true;
};

// What one camera draws: opaque items first in the order their renderers were made, then
// blended items farthest first (ties keep that order).
struct CameraView {
    const Camera* camera = nullptr;
    Matrix4 view{1.0f};
    Matrix4 projection{1.0f};
    std::vector<DrawItem> draws;
};

// Everything the backend needs for one frame. Views come in drawing order: cameras with a
// target texture first (their pictures may be shown by the others), then by depth, ties in the
// order the cameras were made.
struct RenderFrame {
    std::vector<CameraView> views;
    std::vector<LightItem> lights;
    RenderSettings settings;
    const PropertySheet* globals = nullptr;  // null when the world has no RenderEnvironment
};

// The query between the world and a backend: which enabled renderers each enabled camera sees
// (by its culling mask and its view), with their world matrices, in a deterministic order.
class RenderScene {
public:
    explicit RenderScene(World& world) : world_(world) {}

    RenderFrame Gather(int screenWidth, int screenHeight) const;
    // What the renderers of active objects draw this frame, before any camera's culling.
    std::vector<DrawItem> CollectDraws() const;
    CameraView ViewOf(const Camera& camera, const std::vector<DrawItem>& draws, int screenWidth,
                      int screenHeight) const;

private:
    World& world_;
};

}  // namespace engine::render
