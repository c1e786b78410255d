#pragma once

#include "engine/gl/pixels.h"

namespace engine::gl {

// An offscreen picture with a depth buffer: what a camera with a target texture draws into,
// and what the window's frame is drawn into before it is shown and read for screenshots.
class RenderTarget {
public:
    RenderTarget(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    unsigned framebuffer() const { return framebuffer_; }
    unsigned colorTexture() const { return color_; }

    // Keeps the contents only when the size stays.
    void Resize(int width, int height);
    void Bind() const;
    Pixels ReadPixels() const;

private:
    void Allocate();

    int width_;
    int height_;
    unsigned framebuffer_ = 0;
    unsigned color_ = 0;
    unsigned depth_ = 0;
};

}  // namespace engine::gl
