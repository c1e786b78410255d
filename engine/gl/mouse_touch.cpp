/*
 * Turns SDL left-button events into the press, move and release calls of one finger on input_.
 * Handle converts positions through MouseToScreen, and down_ pairs the calls, so a release follows
 * only a press.
 */
#include "engine/gl/mouse_touch.h"

#include <algorithm>

namespace engine::gl {

Vector2 MouseToScreen(int x, int y, SDL_Window* window) {
    int windowWidth = 1, windowHeight = 1, pixelWidth = 1, pixelHeight = 1;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
    const float scaleX =
        static_cast<float>(pixelWidth) / static_cast<float>(std::max(windowWidth, 1));
    const float scaleY =
        static_cast<float>(pixelHeight) / static_cast<float>(std::max(windowHeight, 1));
    // The half steps aim at pixel centres, and y is flipped. With an 800x600 window on a 1600x1200
    // drawable, (0, 0) gives (1, 1199).
    return {(static_cast<float>(x) + 0.5f) * scaleX,
            (static_cast<float>(windowHeight - y) - 0.5f) * scaleY};
}

void MouseTouch::Handle(const SDL_Event& event, SDL_Window* window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || down_) return;
            input_.Press(MouseToScreen(event.button.x, event.button.y, window));
            down_ = true;
            break;
        case SDL_MOUSEMOTION:
            if (down_) input_.Move(MouseToScreen(event.motion.x, event.motion.y, window));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !down_) return;
            // A last move puts the finger where the button came up, as Release takes no position.
            input_.Move(MouseToScreen(event.button.x, event.button.y, window));
            Lift();
            break;
        default: break;
    }
}

void MouseTouch::Lift() {
    if (!down_) return;
    input_.Release();
    down_ = false;
}

}  // namespace engine::gl
