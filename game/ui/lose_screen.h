#pragma once

#include "engine/assets/link.h"
#include "engine/core/connections.h"
#include "engine/ui/button.h"
#include "game/ui/money_counter.h"
#include "game/ui/ui_screen.h"

namespace game {

// The lost level, for a fighter that fell or killed itself on the road: restart moves the
// level's money to the wallet and goes on with the result queue (which restarts the level).
class LoseScreen : public UIScreen {
public:
    engine::assets::Link<engine::ui::Button> restartButton;
    engine::assets::Link<MoneyCounter> moneyCounter;

    void Show() override;
    // Once only: a second press, or one while an advert plays, does nothing.
    void OnClickRestartButton();
    bool isAdvertOpen() const { return _isAdvertOpen; }

    template <class V>
    void Reflect(V& v) {
        v("restartButton", restartButton);
        v("moneyCounter", moneyCounter);
    }

protected:
    void Awake() override;

    bool _isAdvertOpen = false;
    bool _isLeft = false;
    engine::Connections _connections;
};

}  // namespace game
