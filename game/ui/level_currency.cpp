#include "game/ui/level_currency.h"

#include <string>

#include "game/persistence/player_data.h"

namespace game {

void LevelCurrency::OnEnable() {
    auto& received = PlayerData::Instance().moneyAmountReceived;
    // Once is enough: the subscription lasts until the label is destroyed.
    if (!isOnlyOnEnableUpdated && _connections.empty()) {
        _connections += received.OnChanged.Subscribe<&LevelCurrency::OnAmountChanged>(this);
    }
    SetAmount(received.Value());
}

void LevelCurrency::SetAmount(int amountReceived) {
    if (!currencyAmount) return;
    const long long amount = static_cast<long long>(amountReceived) * multiplier;
    const std::string digits = std::to_string(amount);
    // A gain label says nothing until there is a gain: "+0" reads as a fault, not a start.
    if (isShowAddSymbol) {
        currencyAmount->text = amount > 0 ? "+" + digits : "";
    } else {
        currencyAmount->text = digits;
    }
}

}  // namespace game
