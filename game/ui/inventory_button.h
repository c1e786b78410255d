#pragma once

#include "engine/assets/link.h"
#include "engine/core/connections.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/core/item_type.h"

namespace game {

// A start-screen button that opens the elements or the skins inventory, with a marker while
// something new waits there. It stays hidden until the player has reached the level the game
// configuration opens it at.
class InventoryButton : public engine::Component {
public:
    ItemType itemType = ItemType::Elements;
    engine::assets::Link<engine::GameObject> showIcon;
    engine::assets::Link<engine::ui::Button> button;

    template <class V>
    void Reflect(V& v) {
        v("itemType", itemType);
        v("showIcon", showIcon);
        v("button", button);
    }

    // The click: opens the screen over the start screen and clears the marker.
    void Show();

protected:
    void Awake() override;

private:
    bool IsMarked() const;
    void ClearMark();

    engine::Connections _connections;
};

}  // namespace game
