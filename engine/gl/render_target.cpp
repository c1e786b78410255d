/*
 * Owns a framebuffer with a colour texture and a depth buffer, drawn into after Bind and copied
 * out by ReadPixels. The constructor makes the three GL names once; Allocate gives them storage,
 * again whenever Resize changes the size, so the names stay valid for whoever holds them. A GL
 * context must be current throughout, destruction included.
 */
#include "engine/gl/render_target.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine::gl {

RenderTarget::RenderTarget(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    glGenFramebuffers(1, &framebuffer_);
    glGenTextures(1, &color_);
    glGenRenderbuffers(1, &depth_);
    Allocate();
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
}

void RenderTarget::Resize(int width, int height) {
    // A size of zero or less becomes 1, as in the constructor, so the comparison below sees the
    // size that would really be stored.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    Allocate();
}

void RenderTarget::Allocate() {
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    // The texture has level 0 alone, while GL's default minifying filter expects mipmaps and would
    // leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // The default framebuffer is bound on leaving, so Bind must follow a Resize before drawing
    // goes here.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

Pixels RenderTarget::ReadPixels() const {
    Pixels pixels{width_, height_, {}};
    pixels.rgba.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    std::vector<std::uint8_t> bottomUp(pixels.rgba.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    // GL returns the bottom row first. With height 3, rows 0, 1, 2 of the result come from rows 2,
    // 1, 0.
    for (int y = 0; y < height_; ++y) {
        std::copy_n(
            bottomUp.begin() +
                static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(height_ - 1 - y)),
            row,
            pixels.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    }
    return pixels;
}

}  // namespace engine::gl
