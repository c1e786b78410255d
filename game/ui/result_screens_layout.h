#pragma once

#include "engine/core/component.h"

namespace game {

// Builds the win, lose, combat-lose and revive screens under its own object, which sits on or
// under the panel manager's canvas. Each screen starts hidden; the panel manager shows them.
class ResultScreensLayout : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace game
