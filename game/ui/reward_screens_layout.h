#pragma once

#include "engine/core/component.h"

namespace game {

// Builds the new-skin, new-hat and new-element screens under its own object, which sits on or
// under the panel manager's canvas: a title, the item's picture on a card with its name, the
// advert button that takes the item and the one that passes; and the chest game's two screens.
// Each screen starts hidden; the result queue shows them.
class RewardScreensLayout : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace game
