#pragma once

#include "engine/assets/link.h"
#include "engine/core/connections.h"
#include "engine/ui/button.h"
#include "game/economy/item_data.h"
#include "game/ui/item_reward_screen.h"
#include "game/ui/reward_button.h"
#include "game/ui/room_picture_panel.h"

namespace game {

// The hat the fighter picked up on the road and has worn since, pictured alone in the skins
// room. It is not owned yet: an advert grants it and keeps it on, passing puts the selected
// hat back on at once.
class NewHatScreen : public ItemRewardScreen {
public:
    engine::assets::Link<RewardButton> newHatRewardButton;
    engine::assets::Link<engine::ui::Button> newHatDiscardButton;
    engine::assets::Link<NewHatPanel> newHatPanel;

    void Show() override;
    void Hide() override;
    void OnNewElementButtonClick(const ItemData& hat);

    template <class V>
    void Reflect(V& v) {
        v("newHatRewardButton", newHatRewardButton);
        v("newHatDiscardButton", newHatDiscardButton);
        v("newHatPanel", newHatPanel);
    }

protected:
    void Awake() override;

private:
    void OnDiscard();

    engine::Connections _connections;
};

}  // namespace game
