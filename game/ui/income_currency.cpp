/*
 * Writes the offline income into a text label whenever the game event bus raises IncomeEnable,
 * listening only while the component is enabled.
 */
#include "game/ui/income_currency.h"

#include <string>

#include "game/combat/offline_income_controller.h"
#include "game/core/game_event_manager.h"

namespace game {

void IncomeCurrency::OnEnable() {
    const OfflineIncomeController* income = OfflineIncomeController::Instance();
    if (isShowMultiplier && income) multiplier = income->CurrencyMultiplier();
    _connections +=
        GameEventManager::Instance().IncomeEnable.Subscribe<&IncomeCurrency::Show>(this);
}

void IncomeCurrency::OnDisable() {
    _connections.Reset();
}

void IncomeCurrency::Show() {
    const OfflineIncomeController* income = OfflineIncomeController::Instance();
    SetAmount(income ? income->GetMoney() : 0);
}

void IncomeCurrency::SetAmount(int amountReceived) {
    if (!currencyAmount) return;
    // Widened before multiplying, as the product can pass the range of int: 2,000,000,000 times 3
    // puts 6000000000 on the label.
    const long long amount = static_cast<long long>(amountReceived) * multiplier;
    const std::string digits = std::to_string(amount);
    currencyAmount->text = isShowAddSymbol ? "+" + digits : digits;
}

}  // namespace game
