#include "engine/gl/advert_overlay.h"

#include <algorithm>

namespace engine::gl {

ui::Rect AdvertCloseButton(Vector2 screenSize) {
    const float side = std::min(screenSize.x, screenSize.y);
    const float size = side * 0.11f;
    const float margin = side * 0.04f;
    return {screenSize.x - margin - size, screenSize.y - margin - size, size, size};
}

}  // namespace engine::gl
