#pragma once

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/connections.h"
#include "engine/ui/text.h"

namespace game {

// The wallet as digits, redrawn each time the wallet is saved.
class Currency : public engine::Component {
public:
    engine::assets::Link<engine::ui::Text> currencyAmount;
    int amount = 0;  // the wallet as last shown

    template <class V>
    void Reflect(V& v) {
        v("currencyAmount", currencyAmount);
    }

protected:
    void Start() override;

private:
    void OnMoneySaved(const int& saved);
    void ShowAmount();

    engine::Connections _connections;
};

}  // namespace game
