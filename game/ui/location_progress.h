#pragma once

#include <functional>

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "game/ui/level_indicator.h"

namespace game {

// The levels of the current location as a row of dots between the pictures of this location
// and the next one. Built when the scene starts; a level opened without the persistent scene
// controller has no sequence to show and builds nothing.
class LocationProgress : public engine::Component {
public:
    // Makes one dot under the given parent.
    std::function<LevelIndicator&(engine::Transform& parent)> levelIndicator;
    engine::assets::Link<engine::GameObject> indicatorsTransform;
    engine::assets::Link<engine::ui::Image> currentImage;
    engine::assets::Link<engine::ui::Image> nextImage;

    template <class V>
    void Reflect(V& v) {
        v("indicatorsTransform", indicatorsTransform);
        v("currentImage", currentImage);
        v("nextImage", nextImage);
    }

protected:
    void Start() override;
};

}  // namespace game
