#pragma once

#include "engine/assets/link.h"
#include "engine/core/connections.h"
#include "engine/ui/button.h"
#include "game/economy/item_data.h"
#include "game/ui/item_reward_screen.h"
#include "game/ui/reward_button.h"
#include "game/ui/room_picture_panel.h"

namespace game {

// The skin the boss roster has just given, pictured on a fighter in the skins room. The skin
// is owned but locked; an advert unlocks it and puts it on, passing leaves it locked for the
// inventory.
class NewSkinScreen : public ItemRewardScreen {
public:
    engine::assets::Link<RewardButton> newSkinRewardButton;
    engine::assets::Link<engine::ui::Button> newSkinDiscardButton;
    engine::assets::Link<NewSkinPanel> newSkinPanel;

    void Show() override;
    void Hide() override;
    void OnNewSkinButtonClick(const ItemData& item);

    template <class V>
    void Reflect(V& v) {
        v("newSkinRewardButton", newSkinRewardButton);
        v("newSkinDiscardButton", newSkinDiscardButton);
        v("newSkinPanel", newSkinPanel);
    }

protected:
    void Awake() override;

private:
    engine::Connections _connections;
};

}  // namespace game
