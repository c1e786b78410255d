#pragma once

#include "engine/assets/link.h"
#include "engine/core/connections.h"
#include "engine/ui/button.h"
#include "game/economy/item_data.h"
#include "game/ui/item_reward_screen.h"
#include "game/ui/new_element_panel.h"
#include "game/ui/reward_button.h"

namespace game {

// The element the element bar has just filled up to. With the new-element reward on, it was
// granted locked: an advert unlocks it, passing leaves it locked. With it off there is only the
// claim button, and the element keeps the lock the inventory gave it.
class NewElementScreen : public ItemRewardScreen {
public:
    engine::assets::Link<RewardButton> newElementRewardButton;
    engine::assets::Link<engine::ui::Button> newElementDiscardButton;
    engine::assets::Link<engine::ui::Button> newElementClaimButton;
    engine::assets::Link<NewElementPanel> newElementPanel;

    void Show() override;
    void OnNewElementButtonClick(const ItemData& item);

    template <class V>
    void Reflect(V& v) {
        v("newElementRewardButton", newElementRewardButton);
        v("newElementDiscardButton", newElementDiscardButton);
        v("newElementClaimButton", newElementClaimButton);
        v("newElementPanel", newElementPanel);
    }

protected:
    void Awake() override;

private:
    engine::Connections _connections;
};

}  // namespace game
