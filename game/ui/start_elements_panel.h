#pragma once

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {

// On the level start screen: the icons of the elements this level wants, one or two. In
// cancel mode, or on a level that wants none, there is nothing to collect, and the panel goes.
class StartElementsPanel : public engine::Component {
public:
    engine::assets::Link<engine::ui::RectTransform> layer;  // the icons' layout group
    engine::assets::Link<engine::ui::Image> firstIcon;
    engine::assets::Link<engine::ui::Image> secondIcon;

    template <class V>
    void Reflect(V& v) {
        v("layer", layer);
        v("firstIcon", firstIcon);
        v("secondIcon", secondIcon);
    }

protected:
    void Start() override;
};

}  // namespace game
