#include "game/ui/element_currency.h"

#include <charconv>
#include <string>

#include "game/economy/add_elements_manager.h"

namespace game {

void ElementCurrency::Start() {
    if (const AddElementsManager* elements = AddElementsManager::Instance()) {
        SetAmount(elements->BoostPiecesCount(), elements->MaxPieces());
    }
}

void ElementCurrency::SetAmount(int amountReceived, int totalAmount) {
    if (!currencyAmount) return;
    // A bar of no pieces has no share to show; "+0%" rather than a division by zero.
    const float percent = totalAmount > 0 ? static_cast<float>(amountReceived) /
                                                static_cast<float>(totalAmount) * 100.0f
                                          : 0.0f;
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, percent).ptr;
    currencyAmount->text = "+" + std::string(digits, end) + "%";
}

}  // namespace game
