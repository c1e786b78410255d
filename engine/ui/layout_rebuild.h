#pragma once

namespace engine {
class GameObject;
}

namespace engine::ui {

// Lays out the active part of a tree now, parents first. Canvases do it for their trees once
// a frame after Update; call it directly where positions must be right at once (a screen
// built this frame that is measured before the frame ends).
void RebuildLayout(GameObject& root);

}  // namespace engine::ui
