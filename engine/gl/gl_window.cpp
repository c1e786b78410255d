/*
 * Opens an SDL window with its OpenGL context and takes both down again. Open goes through video
 * system, window and context in that order, and a step that fails undoes the earlier ones before
 * it returns its error. The destructor releases the three in reverse, so objects living in the
 * context must be deleted before the window goes.
 */
#include "engine/gl/gl_window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

namespace engine::gl {
namespace {

Error SdlError(const std::string& what) {
    return Error{what + ": " + SDL_GetError()};
}

// With no display to show on, draw offscreen rather than fail (or warn about Wayland first);
// SDL_VIDEODRIVER, when set, still decides.
void PreferOffscreenWithoutDisplay() {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        // The hint is read when the video system starts, so it has to be set before that.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT);
    }
}

}  // namespace

Result<std::unique_ptr<GlWindow>> GlWindow::Open(const WindowSettings& settings) {
    PreferOffscreenWithoutDisplay();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SdlError("cannot start the video system");
    // These attributes shape the window as well as the context, so they must be set before the
    // window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (settings.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, flags);
    if (window == nullptr) {
        // The message is taken before the clean-up, whose own SDL calls could replace it.
        Error error = SdlError("cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return error;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        Error error = SdlError("cannot make an OpenGL 3.3 core context");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return error;
    }
    // SDL returns 0 when it accepts the interval. A driver that refuses leaves vsync false, which
    // tells the caller to limit the frame rate itself.
    const bool vsync = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
    return std::unique_ptr<GlWindow>(new GlWindow(window, context, vsync));
}

GlWindow::~GlWindow() {
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize GlWindow::drawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

void GlWindow::Present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine::gl
