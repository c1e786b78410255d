#include "game/persistence/won_level_pay.h"

#include "game/persistence/player_data.h"

namespace game::won_level_pay {

void SaveWithLevel(int nextLevel) {
    PlayerData& data = PlayerData::Instance();
    // The record first: a start-up that finds it clears the pay saved after it, so no pay of a
    // level not won waits into the next level.
    data.wonLevelPay.SetValue({.level = nextLevel, .walletBefore = data.GetMoney()});
    data.wonLevelPay.Save();
    data.moneyAmountReceived.Save();
    data.level.SetValue(nextLevel);
    data.level.Save();
}

void Settle() {
    StoredValue<save::WonLevelPay>& pending = PlayerData::Instance().wonLevelPay;
    if (!pending.Value().IsPending()) return;
    pending.SetValue({});
    pending.Save();
}

void CreditUnsettled() {
    PlayerData& data = PlayerData::Instance();
    const save::WonLevelPay pending = data.wonLevelPay.Value();
    if (!pending.IsPending()) return;
    // The wallet is written before the pay is cleared, so a wallet that moved since the win
    // means the result screens credited it and the app ended before the clearing.
    const bool winSaved = pending.level == data.level.Value();
    const bool credited = data.GetMoney() != pending.walletBefore;
    if (winSaved && !credited) data.SetMoney(data.moneyAmountReceived.Value());
    data.moneyAmountReceived.SetValue(0);
    data.moneyAmountReceived.Save();
    Settle();
}

}  // namespace game::won_level_pay
