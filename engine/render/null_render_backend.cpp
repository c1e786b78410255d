/*
 * Tallies a frame's draw calls, triangles and particles in place of drawing them, then replaces
 * the previous frame's numbers and counts the frame.
 */
#include "engine/render/null_render_backend.h"

#include "engine/anim/particle_system.h"

namespace engine::render {

void NullRenderBackend::Render(const RenderFrame& frame) {
    FrameStats stats;
    stats.views = static_cast<int>(frame.views.size());
    // Items are counted per view, so an object listed in two views costs twice.
    for (const CameraView& view : frame.views) {
        for (const DrawItem& item : view.draws) {
            ++stats.drawCalls;
            if (item.mesh != nullptr) {
                stats.triangles += item.mesh->submesh(item.submesh).indexCount / 3;
            } else if (item.particles != nullptr) {
                const int count = item.particles->particleCount();
                stats.particles += count;
                stats.triangles += 2 * count;
            }
        }
    }
    last_ = stats;
    ++frames_;
}

}  // namespace engine::render
