#pragma once

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/connections.h"
#include "engine/ui/text.h"

namespace game {

// The offline income as a money label ("+915"), plain or as the advert would multiply it;
// written each time the income panel is put up.
class IncomeCurrency : public engine::Component {
public:
    engine::assets::Link<engine::ui::Text> currencyAmount;
    // Shows the income times the tuning's advert multiplier.
    bool isShowMultiplier = false;
    bool isShowAddSymbol = false;
    int multiplier = 1;

    template <class V>
    void Reflect(V& v) {
        v("currencyAmount", currencyAmount);
        v("isShowMultiplier", isShowMultiplier);
        v("isShowAddSymbol", isShowAddSymbol);
        v("multiplier", multiplier);
    }

    // On the bus's IncomeEnable: the income just worked out.
    void Show();
    void SetAmount(int amountReceived);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connections _connections;
};

}  // namespace game
