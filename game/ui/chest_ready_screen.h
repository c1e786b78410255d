#pragma once

#include "engine/assets/link.h"
#include "engine/core/connections.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "game/ui/keys_panel.h"
#include "game/ui/ui_screen.h"

namespace game {

// Announces the chest game a full set of keys has opened: the skins room's chest, the keys,
// and the button that goes on to the chests.
class ChestReadyScreen : public UIScreen {
public:
    engine::assets::Link<KeysPanel> keysPanel;
    engine::assets::Link<engine::ui::RawImage> chestImage;
    engine::assets::Link<engine::ui::Button> openButton;

    void Show() override;
    void Hide() override;
    // The next step of the result queue: the chest game itself.
    void OnClickOpenChest();
    bool isLeft() const { return _isLeft; }

    template <class V>
    void Reflect(V& v) {
        v("keysPanel", keysPanel);
        v("chestImage", chestImage);
        v("openButton", openButton);
    }

protected:
    void Awake() override;

private:
    bool _isLeft = false;
    engine::Connections _connections;
};

}  // namespace game
