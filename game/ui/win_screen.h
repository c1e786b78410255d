#pragma once

#include <functional>
#include <optional>

#include "engine/assets/link.h"
#include "engine/core/connections.h"
#include "engine/core/coroutine.h"
#include "engine/ui/button.h"
#include "game/ui/inventory_progress_bar.h"
#include "game/ui/keys_panel.h"
#include "game/ui/money_counter.h"
#include "game/ui/reward_button.h"
#include "game/ui/ui_screen_with_intent.h"
#include "game/ui/win_screen_intent.h"

namespace game {

// The won level: its money (tripled for an advert), the keys held towards the chest game, the
// element bar with its boost advert, and the skin bar when that is on. Continue moves the money to
// the wallet and goes on with the result queue.
//
// While one of its adverts plays the screen takes no other press, and once the player has
// continued nothing on it can credit or continue again.
class WinScreen : public UIScreenWithIntent<WinScreenIntent> {
public:
    // The two-bar layout's element and skin bars, and the one-bar layout's element bar.
    engine::assets::Link<InventoryProgressBar> elementProgressBar;
    engine::assets::Link<InventoryProgressBar> skinProgressBar;
    engine::assets::Link<InventoryProgressBar> oldProgressBar;
    engine::assets::Link<RewardButton> multiplyCurrencyButton;
    engine::assets::Link<RewardButton> elementBoostButton;
    engine::assets::Link<engine::ui::Button> continueButton;
    engine::assets::Link<MoneyCounter> moneyCounter;
    engine::assets::Link<KeysPanel> keysPanel;

    void Show() override;
    void OnClickContinue();
    void OnClickMultiplyCurrencyButton();
    void OnClickElementBoostButton();
    // One of the screen's adverts is playing.
    bool isAdvertOpen() const { return _isAdvertOpen; }
    // Shows the bar only with a record, and plays the record on it.
    static void InitiateProgressBar(InventoryProgressBar* bar,
                                    const std::optional<ProgressBarInfo>& info);

    template <class V>
    void Reflect(V& v) {
        v("elementProgressBar", elementProgressBar);
        v("skinProgressBar", skinProgressBar);
        v("oldProgressBar", oldProgressBar);
        v("multiplyCurrencyButton", multiplyCurrencyButton);
        v("elementBoostButton", elementBoostButton);
        v("continueButton", continueButton);
        v("moneyCounter", moneyCounter);
        v("keysPanel", keysPanel);
    }

protected:
    void Awake() override;

private:
    void OnMultiplyClosed(bool rewarded);
    void OnElementBoostClosed(bool rewarded);
    void ShowElementBar();
    bool IsAnyRewardOffered() const;
    // Busy while an advert plays or after the player has continued.
    bool IsBusy() const { return _isAdvertOpen || _isContinued; }
    engine::Coroutine WaitAndShow(float delay, std::function<void()> callBack);

    bool _isAdvertOpen = false;
    bool _isContinued = false;
    engine::Connections _connections;
};

}  // namespace game
