#pragma once

#include <SDL.h>

#include "engine/core/input.h"

namespace engine::gl {

// A mouse position in the window (points from the top left) as a screen point: drawable
// pixels from the bottom left, at the pixel's centre.
Vector2 MouseToScreen(int x, int y, SDL_Window* window);

// The mouse as one finger: pressing the left button puts it down, dragging moves it, letting
// go lifts it, so steering, tapping and buttons work as they do on a phone. Positions become
// screen pixels from the bottom left, as the game reads touches.
class MouseTouch {
public:
    explicit MouseTouch(Input& input) : input_(input) {}

    // Takes the mouse events among the window's events; the others are left alone.
    void Handle(const SDL_Event& event, SDL_Window* window);
    // Lifts the finger (the window lost focus or closed while it was down).
    void Lift();
    bool down() const { return down_; }

private:
    Input& input_;
    bool down_ = false;
};

}  // namespace engine::gl
