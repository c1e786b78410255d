#pragma once

#include <optional>

#include "engine/assets/asset_ref.h"
#include "engine/core/coroutine.h"
#include "game/combat/offline_income.h"
#include "game/core/scene_singleton.h"

namespace game {

// Pays for the time the game was closed: the highest upgrade price of the start screen, divided
// by the tuning's reduction factor, for every second since the income date was last stamped,
// once the absence passes the tuning's start and up to its cap. Keeps the stamp fresh while a
// level scene runs, so only time with the game closed is paid.
class OfflineIncomeController : public SceneSingleton<OfflineIncomeController> {
public:
    engine::assets::AssetRef<OfflineIncome> offlineIncome;

    template <class V>
    void Reflect(V& v) {
        v("offlineIncome", offlineIncome);
    }

    // Tuning at hand instead of the asset (a scene built in code).
    void SetOfflineIncome(const OfflineIncome& tuning) { _tuning = tuning; }

    int MaxTimeOffline() const { return Tuning().MaxTimeOffline(); }
    int TimeStartIncome() const { return Tuning().TimeStartIncome(); }
    int ReductionFactor() const { return Tuning().ReductionFactor(); }
    int CurrencyMultiplier() const { return Tuning().CurrencyMultiplier(); }
    int TimeStartButton() const { return Tuning().TimeStartButton(); }
    int TimerSaved() const { return Tuning().TimerSaved(); }
    // The income worked out by the last ShowIncome.
    int GetMoney() const { return getMoney; }

    // Works out the income and whether the panel offering it is to be shown; a paid income
    // stamps the date at once. Asked once per run of the app, after the start screen has priced
    // the upgrades.
    bool ShowIncome();
    // Stamps the income date with the device's local time and saves it.
    void SetDate();
    // Starts TimerDate on this controller, in place of any run of it.
    void StartTimerDate();
    // Stamps the date every TimerSaved - 1 seconds for as long as the controller lives.
    engine::Coroutine TimerDate();

protected:
    void Awake() override;

private:
    const OfflineIncome& Tuning() const;

    int getMoney = 0;
    // Without its tuning the controller pays nothing rather than guess at a rate.
    std::optional<OfflineIncome> _tuning;
};

}  // namespace game
