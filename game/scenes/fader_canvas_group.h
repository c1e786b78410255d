#pragma once

#include "engine/core/component.h"

namespace game {

// The full-screen cover of scene changes: how opaque it is and whether it catches touches.
class FaderCanvasGroup : public engine::Component {
public:
    float alpha = 0.0f;
    bool blocksRaycasts = true;

    template <class V>
    void Reflect(V& v) {
        v("alpha", alpha);
        v("blocksRaycasts", blocksRaycasts);
    }
};

}  // namespace game
