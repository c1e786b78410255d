#pragma once

#include "engine/core/component.h"

namespace engine::ui {

// A component whose being on or off changes where elements go or what a touch hits (a
// rectangle, a layout group, a graphic, a canvas): switching it marks the layout changed.
class LayoutInput : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::ui
