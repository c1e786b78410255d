#pragma once

#include <string>
#include <vector>

#include "engine/gl/mesh_cache.h"
#include "engine/gl/program_library.h"
#include "engine/gl/render_target.h"
#include "engine/gl/shadow_map.h"
#include "engine/gl/stream_buffer.h"
#include "engine/gl/texture_library.h"
#include "engine/render/camera.h"
#include "engine/render/render_scene.h"

namespace engine::gl {

// Draws the 3D part of a gathered frame: per camera the sky or its clear colour, the sun's
// shadows, meshes with their materials and particles as camera-facing quads. Cameras with a
// target texture draw into it; the others into the screen target. A camera with a
// post-process material draws into a picture of its own first, which reaches the target
// through that material as "_MainTex" (the atmosphere's grading happens there, once).
class ScenePass {
public:
    ScenePass(const ProgramLibrary& programs, MeshCache& meshes, TextureLibrary& textures);
    ~ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    // time: seconds for the shaders' moving patterns.
    void Draw(const render::RenderFrame& frame, const RenderTarget& screen, float time);
    // Draw calls issued by the last Draw.
    int drawCalls() const { return drawCalls_; }

private:
    struct ViewState;
    // Items that draw the same submesh with the same material (and no property block of
    // their own) go as one instanced draw.
    struct Batch {
        const render::DrawItem* item = nullptr;
        std::vector<Matrix4> placements;
    };
    static std::vector<Batch> BatchesOf(const render::CameraView& view);

    struct PixelRect {
        int x = 0, y = 0, width = 1, height = 1;
    };
    static PixelRect RegionOf(const render::Viewport& rect, const RenderTarget& target);

    void DrawView(const render::CameraView& view, const render::RenderFrame& frame,
                  const RenderTarget& target, const PixelRect& region, float time, bool graded);
    void DrawPostProcess(const render::Material& material, const std::string& picture,
                         const render::RenderFrame& frame, const RenderTarget& target,
                         const PixelRect& region, float time);
    void DrawShadowMap(const std::vector<Batch>& batches, const ViewState& state);
    void DrawMesh(const Batch& batch, const ViewState& state);
    void DrawInstances(const Batch& batch);
    void DrawParticles(const render::DrawItem& item, const ViewState& state);
    void DrawSky(const render::CameraView& view, const render::RenderSettings& settings);
    // Frame-wide values, then the material's, resolved through block, material, globals.
    const ShaderProgram& Prepare(const render::DrawItem& item, const ViewState& state,
                                 std::string_view programName);

    const ProgramLibrary& programs_;
    MeshCache& meshes_;
    TextureLibrary& textures_;
    ShadowMap shadows_;
    StreamBuffer particles_;
    render::Mesh screenQuad_;
    unsigned emptyVertexArray_ = 0;
    int drawCalls_ = 0;
};

}  // namespace engine::gl
