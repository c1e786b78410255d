#pragma once

#include <string>

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/ui/image.h"

namespace game {

// Swaps an image's sprite for its dark version on dark levels.
class DarknessReplacer : public engine::Component {
public:
    engine::assets::Link<engine::ui::Image> image;
    std::string sprite;

    template <class V>
    void Reflect(V& v) {
        v("image", image);
        v("sprite", sprite);
    }

protected:
    void Start() override;
};

}  // namespace game
