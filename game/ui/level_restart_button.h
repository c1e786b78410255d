#pragma once

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/connections.h"
#include "engine/ui/button.h"

namespace game {

// Gives up the level being played and starts it again: the level is reported as failed, an
// interstitial may come first, and the same level's scene is loaded behind a fade.
class LevelRestartButton : public engine::Component {
public:
    engine::assets::Link<engine::ui::Button> button;

    // Only the first press counts.
    void Restart();

    template <class V>
    void Reflect(V& v) {
        v("button", button);
    }

protected:
    void Awake() override;

private:
    void ReloadActiveScene();

    bool _isPressed = false;
    engine::Connections _connections;
};

}  // namespace game
