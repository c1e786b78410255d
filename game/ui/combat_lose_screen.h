#pragma once

#include "engine/assets/link.h"
#include "engine/core/game_object.h"
#include "game/ui/lose_screen.h"
#include "game/ui/reward_button.h"

namespace game {

// The lost fight: the level's money can be tripled for an advert before the restart, and a
// hint points at the upgrades when one can be bought.
class CombatLoseScreen : public LoseScreen {
public:
    engine::assets::Link<RewardButton> multiplyCurrencyButton;
    engine::assets::Link<engine::GameObject> pumpingDescription;

    void Show() override;
    void OnMultiplyCurrencyButtonClick();

    template <class V>
    void Reflect(V& v) {
        LoseScreen::Reflect(v);
        v("multiplyCurrencyButton", multiplyCurrencyButton);
        v("pumpingDescription", pumpingDescription);
    }
};

}  // namespace game
