#include "game/ui/currency.h"

#include <string>

#include "game/persistence/player_data.h"

namespace game {

void Currency::Start() {
    _connections += PlayerData::Instance().Money().OnSaved.Subscribe<&Currency::OnMoneySaved>(this);
    ShowAmount();
}

// The saved value is not taken from the event: the wallet is read again, as shown elsewhere.
void Currency::OnMoneySaved(const int& /*saved*/) {
    ShowAmount();
}

void Currency::ShowAmount() {
    amount = PlayerData::Instance().GetMoney();
    if (currencyAmount) currencyAmount->text = std::to_string(amount);
}

}  // namespace game
