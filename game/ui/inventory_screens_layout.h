#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace game {

// Builds the two inventory screens under its own object, which sits on or under the panel
// manager's canvas: the elements, and the skins and hats over the skins room's picture. Both
// start hidden; the start screen's inventory buttons show them.
class InventoryScreensLayout : public engine::Component {
public:
    // The start screen's two buttons that open the screens, beside its other controls.
    static void BuildInventoryButtons(engine::Transform& startScreen);

protected:
    void Awake() override;
};

}  // namespace game
