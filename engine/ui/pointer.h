#pragma once

#include <string_view>

#include "engine/core/result.h"
#include "engine/math/math.h"

namespace engine {
class World;
}

namespace engine::ui {

class Selectable;

// A finger that code can move: presses, moves and releases go into the engine's input exactly
// as the window's mouse puts them there, so a bot, a test and a person reach the interface by
// the same path. Each call takes effect at the start of the next frame.
class Pointer {
public:
    explicit Pointer(World& world, int fingerId = 0) : world_(world), fingerId_(fingerId) {}

    void PressAt(Vector2 screenPoint);
    void MoveTo(Vector2 screenPoint);
    void Release();
    // Press and release: the next frame sees the press, the one after the release.
    void ClickAt(Vector2 screenPoint);

    // The screen centre of the named selectable (a button, a toggle), provided that a press
    // there would reach it: it is active, interactable and not covered by anything else.
    Result<Vector2> FindClickPoint(std::string_view name) const;
    // Clicks the named selectable's centre; fails with the reason it cannot be pressed.
    Result<void> Click(std::string_view name);

private:
    Selectable* FindSelectable(std::string_view name) const;

    World& world_;
    int fingerId_;
};

}  // namespace engine::ui
