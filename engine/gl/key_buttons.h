#pragma once

#include <SDL.h>

#include "engine/core/input.h"

namespace engine::gl {

// The keyboard as the input's named buttons: Space is "Jump", F1 is "DebugPanel". Held keys repeat
// in the window's events; a button goes down once per press, as a real button does.
class KeyButtons {
public:
    explicit KeyButtons(Input& input) : input_(input) {}

    // Takes the key events among the window's events; the others are left alone.
    void Handle(const SDL_Event& event);

private:
    Input& input_;
};

}  // namespace engine::gl
