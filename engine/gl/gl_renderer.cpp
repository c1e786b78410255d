/*
 * Draws a world into an offscreen frame and copies that frame to the window. Create builds the
 * shader programs and loads the icon font, then the renderer owns the programs, meshes, textures
 * and frame that its two passes work with. Each Render sizes and clears the frame, draws the
 * gathered scene and then the canvases over it. Present only copies, so it shows whatever the last
 * Render left.
 */
#include "engine/gl/gl_renderer.h"

#include <epoxy/gl.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/render_environment.h"
#include "engine/render/render_scene.h"

namespace engine::gl {
namespace {

// What shows where no camera draws: the atmosphere's horizon, never undefined pixels.
void ClearToHorizon(World& world) {
    const auto* environment = world.FindObjectOfType<render::RenderEnvironment>(true);
    const render::RenderSettings settings =
        environment ? environment->settings : render::RenderSettings{};
    const Color& c = settings.skyHorizonColor;
    glClearColor(c.r, c.g, c.b, 1.0f);
    // A depth clear obeys the depth mask, so with writes left off by an earlier draw the old depth
    // would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

Result<std::unique_ptr<GlRenderer>> GlRenderer::Create(const std::filesystem::path& iconFont,
                                                       const std::filesystem::path& pictureFolder,
                                                       ShaderDialect dialect) {
    auto programs = ProgramLibrary::Build(dialect);
    // Without programs nothing can be drawn, so this failure ends creation, while a font that
    // fails to load below only leaves the face null.
    if (!programs) return Error{programs.error()};
    std::shared_ptr<const TrueTypeFace> face;
    if (auto loaded = TrueTypeFace::Load(iconFont)) {
        face = loaded.value();
    } else {
        Log::Warning("Icons are drawn without letters: " + loaded.error());
    }
    return std::unique_ptr<GlRenderer>(
        new GlRenderer(std::move(programs).value(), std::move(face), pictureFolder));
}

// The passes are handed the programs, meshes and textures, so the class must go on declaring those
// members before the passes. The 1 by 1 frame lasts until the first Render resizes it.
GlRenderer::GlRenderer(ProgramLibrary programs, std::shared_ptr<const TrueTypeFace> iconFace,
                       const std::filesystem::path& pictureFolder)
    : programs_(std::move(programs)),
      textures_(std::move(iconFace), pictureFolder),
      frame_(1, 1),
      scene_(programs_, meshes_, textures_),
      ui_(programs_, textures_) {}

GlRenderer::~GlRenderer() = default;

void GlRenderer::Render(World& world, int width, int height) {
    frame_.Resize(width, height);
    frame_.Bind();
    ClearToHorizon(world);
    const render::RenderFrame gathered = render::RenderScene(world).Gather(width, height);
    scene_.Draw(gathered, frame_, world.time().time());
    ui_.Draw(world, frame_);
    stats_.drawCalls = scene_.drawCalls() + ui_.drawCalls();
}

void GlRenderer::Present(int width, int height) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Stretches the frame if the window's size differs. Linear filtering is allowed here because
    // only colour is copied; a depth blit would demand nearest.
    glBlitFramebuffer(0, 0, frame_.width(), frame_.height(), 0, 0, width, height,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::gl
