#pragma once

namespace game::save {

// A won level whose pay the result screens have not yet put in the wallet. The pay itself waits
// under "moneyAmountReceived"; this says which saved level it belongs to and what the wallet
// held before it, so a start-up after the app ended on the result screens can tell whether the
// pay went in. level 0: nothing waits.
struct WonLevelPay {
    int level = 0;
    int walletBefore = 0;

    bool IsPending() const { return level != 0; }

    template <class V>
    void Reflect(V& v) {
        v("level", level);
        v("walletBefore", walletBefore);
    }
};

}  // namespace game::save
