#pragma once

#include "engine/assets/link.h"
#include "engine/core/connections.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/reward_button.h"
#include "game/ui/ui_screen.h"

namespace game {

// Offers the money earned while the game was closed, over the level start screen: taken as it
// is with the decline button, which shows only after a few seconds, or multiplied by watching
// an advert. The first press answers for both buttons, so the money is credited exactly once.
class IncomePanel : public UIScreen {
public:
    engine::assets::Link<engine::ui::Button> NoButton;
    engine::assets::Link<RewardButton> multiplyCurrencyButton;
    // Both read "x" and the multiplier.
    engine::assets::Link<engine::ui::Text> currencyAmount;
    engine::assets::Link<engine::ui::Text> currencyAmountRew;
    int multiplier = 1;

    template <class V>
    void Reflect(V& v) {
        v("NoButton", NoButton);
        v("multiplyCurrencyButton", multiplyCurrencyButton);
        v("currencyAmount", currencyAmount);
        v("currencyAmountRew", currencyAmountRew);
        v("multiplier", multiplier);
    }

    // On the bus's IncomeEnable, once the panel manager has put the panel up.
    void Show() override;
    // The decline button: the plain amount.
    void OnClickNO();
    // The advert button: the amount times the multiplier when the advert is watched to the
    // end, the plain amount when it is closed early.
    void OnClickReward();

    // A button has been pressed; the panel takes no other press.
    bool isAnswered() const { return _isAnswered; }
    bool isAdvertOpen() const { return _isAdvertOpen; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Answer();
    void OnAdvertClosed(bool rewarded);
    void Credit(int amount);

    bool _isAnswered = false;
    bool _isAdvertOpen = false;
    engine::Connections _connections;
    engine::Connections _busConnections;
};

}  // namespace game
