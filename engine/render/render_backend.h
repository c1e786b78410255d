#pragma once

#include "engine/render/render_scene.h"

namespace engine::render {

// What turns a gathered frame into pictures: the OpenGL backend in the window build, the null
// backend in headless runs and tests.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Render(const RenderFrame& frame) = 0;
};

}  // namespace engine::render
