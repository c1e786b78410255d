#include "game/ui/level_money.h"

#include <limits>

#include "game/persistence/player_data.h"
#include "game/persistence/won_level_pay.h"

namespace game::level_money {

int Amount() {
    return PlayerData::Instance().moneyAmountReceived.Value();
}

void Triple() {
    auto& money = PlayerData::Instance().moneyAmountReceived;
    // Pay that would pass the largest int stops there, as the level pay itself does.
    constexpr int kMost = std::numeric_limits<int>::max();
    const int amount = money.Value();
    money.SetValue(amount > kMost / 3 ? kMost : amount * 3);
    money.Save();
}

void Credit() {
    PlayerData& save = PlayerData::Instance();
    save.SetMoney(save.moneyAmountReceived.Value());
    save.moneyAmountReceived.SetValue(0);
    save.moneyAmountReceived.Save();
    won_level_pay::Settle();
}

}  // namespace game::level_money
