#pragma once

#include "engine/core/component.h"

namespace game {

// Builds the screens around a run under its own object, which sits on or under the panel
// manager's canvas: the level start screen with the upgrade buttons, the run's HUD with the
// adrenalin panel, the combat HUD, the settings screen and the offline income panel over the
// start screen (the panel manager's offlineIncome). Each starts hidden; the panel manager
// shows them.
class HudScreensLayout : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace game
