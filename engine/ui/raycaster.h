#pragma once

#include "engine/math/math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace engine::ui {

// The object of the topmost raycast-target graphic under a screen point, or null: canvases by
// sort order (higher on top, equal ones by creation), then later in the hierarchy on top.
// Inactive objects, disabled graphics, subtrees of a group that does not block raycasts and
// what a mask clips away are not hit. A hit that is not interactable still stops the touch:
// a locked panel over a button keeps the button from being pressed.
GameObject* RaycastTopmost(World& world, Vector2 screenPoint);

}  // namespace engine::ui
