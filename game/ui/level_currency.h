#pragma once

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/connections.h"
#include "engine/ui/text.h"

namespace game {

// The money of the level being played (key "moneyAmountReceived"), scaled by multiplier: the
// result screens show it tripled beside the advert that triples it.
class LevelCurrency : public engine::Component {
public:
    engine::assets::Link<engine::ui::Text> currencyAmount;
    // Shows the value when enabled and does not follow it afterwards.
    bool isOnlyOnEnableUpdated = false;
    bool isShowAddSymbol = false;
    int multiplier = 1;

    void SetAmount(int amountReceived);

    template <class V>
    void Reflect(V& v) {
        v("currencyAmount", currencyAmount);
        v("isOnlyOnEnableUpdated", isOnlyOnEnableUpdated);
        v("isShowAddSymbol", isShowAddSymbol);
        v("multiplier", multiplier);
    }

protected:
    void OnEnable() override;

private:
    void OnAmountChanged(const int& amountReceived) { SetAmount(amountReceived); }

    engine::Connections _connections;
};

}  // namespace game
