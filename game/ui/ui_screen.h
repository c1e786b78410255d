#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

// Base of every screen of a level scene. The panel manager shows and hides screens; a screen
// that has parts to set up overrides Show and calls the base first.
class UIScreen : public engine::Component {
public:
    // Runs each time the screen is shown.
    engine::Event<> onShown;

    // Activates the screen's object, then runs onShown.
    virtual void Show();
    virtual void Hide();
};

}  // namespace game
