#pragma once

#include <memory>
#include <string>

#include "engine/core/result.h"

struct SDL_Window;

namespace engine::gl {

struct WindowSettings {
    std::string title = "game";
    int width = 720;
    int height = 1280;
    bool visible = true;  // tests draw into a hidden window's context
    bool vsync = true;
};

struct PixelSize {
    int width = 0;
    int height = 0;
};

// An SDL window with an OpenGL 3.3 core context made current on this thread. Only one lives
// at a time: SDL's video system comes up with it and goes down with it. Without a display
// (no DISPLAY or WAYLAND_DISPLAY) it draws offscreen unless SDL_VIDEODRIVER says otherwise.
class GlWindow {
public:
    // Fails, saying why, when there is no display or no context of that version.
    static Result<std::unique_ptr<GlWindow>> Open(const WindowSettings& settings);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* native() const { return window_; }
    // What the context draws into, in pixels (more than the window's size on dense screens).
    PixelSize drawableSize() const;
    // Whether vsync was granted; without it the loop caps the frame rate itself.
    bool vsync() const { return vsync_; }
    void Present();

private:
    GlWindow(SDL_Window* window, void* context, bool vsync)
        : window_(window), context_(context), vsync_(vsync) {}

    SDL_Window* window_;
    void* context_;
    bool vsync_;
};

}  // namespace engine::gl
