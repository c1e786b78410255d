/*
 * Turns the state of a world into a RenderFrame for a backend. Gather reads the environment,
 * lights and cameras, collects the draw items once, and has ViewOf filter and order them for each
 * camera. Culling compares world-space boxes with planes taken from the camera's matrices. The
 * frame borrows cameras, materials, meshes and property blocks by pointer, so it should be
 * consumed before the world changes.
 */
#include "engine/render/render_scene.h"

#include <algorithm>
#include <array>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_environment.h"
#include "engine/render/renderer.h"

namespace engine::render {
namespace {

// The six planes of a view's frustum, inward, taken from its view-projection matrix.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection) {
        // Matrices are indexed by column first, so a row has to be picked out of the four columns.
        const auto row = [&](int i) {
            return Vector4(viewProjection[0][i], viewProjection[1][i], viewProjection[2][i],
                           viewProjection[3][i]);
        };
        for (int axis = 0; axis < 3; ++axis) {
            // A point is inside when -w <= x <= w in clip space. The left half, w + x >= 0, is row
            // 3 plus row 0; the right half, w - x >= 0, is row 3 minus row 0. The planes stay
            // unnormalized, since Overlaps needs only the sign.
            planes_[2 * axis] = row(3) + row(axis);
            planes_[2 * axis + 1] = row(3) - row(axis);
        }
    }

    bool Overlaps(const Bounds& box) const {
        if (box.empty()) return false;
        for (const Vector4& plane : planes_) {
            // The corner farthest along the plane's normal.
            const Vector3 corner{plane.x >= 0 ? box.max().x : box.min().x,
                                 plane.y >= 0 ? box.max().y : box.min().y,
                                 plane.z >= 0 ? box.max().z : box.min().z};
            // If even the farthest corner lies behind one plane, the whole box does. The test errs
            // towards keeping: a box near a frustum edge can pass all six planes and still be out
            // of view, which costs a draw but loses no picture.
            if (glm::dot(Vector3(plane), corner) + plane.w < 0.0f) return false;
        }
        return true;
    }

private:
    std::array<Vector4, 6> planes_{};
};

bool IsBlended(const DrawItem& item) {
    const Shader* shader = item.material->shader();
    // A material without a shader counts as opaque.
    return shader != nullptr && shader->blend() != BlendMode::Opaque;
}

}  // namespace

std::vector<DrawItem> RenderScene::CollectDraws() const {
    const std::vector<Renderer*> renderers = world_.FindObjectsOfType<Renderer>();
    std::vector<DrawItem> draws;
    draws.reserve(renderers.size());
    for (const Renderer* renderer : renderers) {
        if (renderer->isActiveAndEnabled()) renderer->CollectDraws(draws);
    }
    return draws;
}

CameraView RenderScene::ViewOf(const Camera& camera, const std::vector<DrawItem>& draws,
                               int screenWidth, int screenHeight) const {
    CameraView view{.camera = &camera,
                    .view = camera.worldToCameraMatrix(),
                    .projection = camera.projectionMatrix(camera.Aspect(screenWidth, screenHeight)),
                    .draws = {}};
    // The view matrix is applied first, then the projection, so the planes come out in world space
    // and can be tested against worldBounds directly.
    const Frustum frustum(view.projection * view.view);
    std::vector<DrawItem> blended;
    view.draws.reserve(draws.size());
    for (const DrawItem& item : draws) {
        if (!camera.Sees(item.layer) || !frustum.Overlaps(item.worldBounds)) continue;
        (IsBlended(item) ? blended : view.draws).push_back(item);
    }
    // The box's centre stands for the whole item, so large or intersecting blended items are
    // ordered only approximately.
    const auto distance = [&](const DrawItem& item) {
        return (view.view * Vector4(item.worldBounds.center(), 1.0f)).z;
    };
    std::stable_sort(blended.begin(), blended.end(), [&](const DrawItem& a, const DrawItem& b) {
        return distance(a) > distance(b);
    });
    // Blended items mix with what is already in the picture, so they follow all opaque ones.
    view.draws.insert(view.draws.end(), blended.begin(), blended.end());
    return view;
}

RenderFrame RenderScene::Gather(int screenWidth, int screenHeight) const {
    RenderFrame frame;
    // A query creates nothing: without an environment the defaults apply and there are no
    // globals.
    if (const auto* environment = world_.FindObjectOfType<RenderEnvironment>(true)) {
        frame.settings = environment->settings;
        // Points at the live sheet, not a copy: the environment must outlive the frame, and later
        // changes to the globals show through it. The settings above are copied.
        frame.globals = &environment->globals();
    }

    for (const Light* light : world_.FindObjectsOfType<Light>()) {
        if (!light->isActiveAndEnabled()) continue;
        frame.lights.push_back(
            {light->direction(), light->color, light->intensity, light->shadows});
    }

    std::vector<const Camera*> cameras;
    for (const Camera* camera : world_.FindObjectsOfType<Camera>()) {
        if (camera->isActiveAndEnabled()) cameras.push_back(camera);
    }
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        const bool aTexture = a->targetTexture != nullptr, bTexture = b->targetTexture != nullptr;
        // The target decides before the depth does. A texture camera of depth 5 still comes before
        // screen cameras of depth 0 and 1, which then follow in that order.
        if (aTexture != bTexture) return aTexture;
        return a->depth < b->depth;
    });

    // Collected once and shared by the views, so each renderer is asked a single time however many
    // cameras there are.
    const std::vector<DrawItem> draws = CollectDraws();
    for (const Camera* camera : cameras) {
        frame.views.push_back(ViewOf(*camera, draws, screenWidth, screenHeight));
    }
    return frame;
}

}  // namespace engine::render
