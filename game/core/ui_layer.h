#pragma once

#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "game/core/scene_singleton.h"

namespace game {

// The full-screen interface layer that floating texts (damage numbers) are placed in.
class UILayer : public SceneSingleton<UILayer> {
public:
    // The layer's rectangle, looked up on first use and kept once found; null without a layer.
    static engine::ui::RectTransform* RectTransform();

private:
    inline static engine::Handle<engine::ui::RectTransform> _rect;
};

}  // namespace game
