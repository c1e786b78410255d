#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/result.h"
#include "engine/gl/mesh_cache.h"
#include "engine/gl/pixels.h"
#include "engine/gl/program_library.h"
#include "engine/gl/render_target.h"
#include "engine/gl/scene_pass.h"
#include "engine/gl/texture_library.h"
#include "engine/gl/ui_pass.h"

namespace engine {
class World;
}

namespace engine::gl {

struct FrameStats {
    int drawCalls = 0;
};

// The OpenGL backend: draws a world (its cameras, then its canvases) into an offscreen frame
// of the screen's size, which the window shows and screenshots read. Needs a current context.
class GlRenderer {
public:
    // iconFont: the font of the letters on generated icons (none: icons without letters);
    // pictureFolder: where "picture:" sprites are read from.
    static Result<std::unique_ptr<GlRenderer>> Create(
        const std::filesystem::path& iconFont, const std::filesystem::path& pictureFolder,
        ShaderDialect dialect = ShaderDialect::Desktop330);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Render(World& world, int width, int height);
    // Copies the last frame onto the window's own framebuffer of the given size.
    void Present(int width, int height) const;
    Pixels ReadFrame() const { return frame_.ReadPixels(); }
    FrameStats stats() const { return stats_; }

private:
    GlRenderer(ProgramLibrary programs, std::shared_ptr<const TrueTypeFace> iconFace,
               const std::filesystem::path& pictureFolder);

    ProgramLibrary programs_;
    MeshCache meshes_;
    TextureLibrary textures_;
    RenderTarget frame_;
    ScenePass scene_;
    UiPass ui_;
    FrameStats stats_;
};

}  // namespace engine::gl
