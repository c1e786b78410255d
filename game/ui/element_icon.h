#pragma once

#include "engine/ui/image.h"
#include "game/core/e_element.h"

namespace game {

// An element's HUD look from the scene's elements library on an image: its icon (a picture in
// its own colours, or a white shape tinted with the element's colour) or only its colour. The image
// keeps its look for an element without a setup, or when there is no library.
void ShowElement(engine::ui::Image* image, EElement element, bool iconToo, bool colourToo);

}  // namespace game
