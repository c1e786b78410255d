#pragma once

#include "engine/core/component.h"

namespace game {

// Keeps the layout's width on screens narrower than 9:16, and its height otherwise, so
// nothing of a screen is cut off at either side or at the top.
class CanvasScaleController : public engine::Component {
public:
    static constexpr float kReferenceAspect = 0.5625f;

protected:
    void Awake() override;
};

}  // namespace game
