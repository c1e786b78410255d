#pragma once

#include "engine/math/math.h"
#include "engine/ui/rect.h"

namespace engine::gl {

// Where the simulated advert's close button sits on a screen of this size (pixels from the
// bottom left): a square in the top-right corner, sized by the screen's shorter side. The
// renderer draws it there and the window closes the advert on a press inside it.
ui::Rect AdvertCloseButton(Vector2 screenSize);

}  // namespace engine::gl
