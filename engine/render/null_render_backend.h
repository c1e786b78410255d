#pragma once

#include "engine/render/render_backend.h"

namespace engine::render {

// What a frame would cost a GPU: one draw call per item, the triangles of its submesh, two per
// particle.
struct FrameStats {
    int views = 0;
    int drawCalls = 0;
    int triangles = 0;
    int particles = 0;
};

// Draws nothing and counts what it was given, so headless runs and tests can read the load a
// frame would put on the device.
class NullRenderBackend final : public RenderBackend {
public:
    void Render(const RenderFrame& frame) override;

    const FrameStats& lastFrame() const { return last_; }
    int framesRendered() const { return frames_; }

private:
    FrameStats last_;
    int frames_ = 0;
};

}  // namespace engine::render
