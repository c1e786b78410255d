#pragma once

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace game {

// The element boost as a share of a whole element: "+25%".
class ElementCurrency : public engine::Component {
public:
    engine::assets::Link<engine::ui::Text> currencyAmount;

    void SetAmount(int amountReceived, int totalAmount);

    template <class V>
    void Reflect(V& v) {
        v("currencyAmount", currencyAmount);
    }

protected:
    void Start() override;
};

}  // namespace game
