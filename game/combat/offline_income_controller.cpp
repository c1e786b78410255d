/*
 * Turns the time since the saved income date into money. Awake loads the tuning, ShowIncome
 * measures the absence, prices it by the dearest upgrade and stamps the date when it pays, and
 * TimerDate keeps renewing that stamp. PlayerPumpingController must have filled its prices before
 * ShowIncome is asked.
 */
#include "game/combat/offline_income_controller.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/device_clock.h"
#include "game/combat/player_pumping_controller.h"
#include "game/persistence/player_data.h"
#include "game/scenes/game_content.h"

namespace game {
namespace {

constexpr const char* kIncomeDateKey = "DateTimeIncome";

int HighestPrice(const std::vector<int>& prices) {
    // The list must not be empty, since the end iterator may not be dereferenced; ShowIncome
    // checks this first.
    return *std::max_element(prices.begin(), prices.end());
}

// Whole seconds from the stamp to now; negative when the device clock was moved back.
std::int64_t WholeSecondsSince(const engine::DateTime& stamp) {
    return static_cast<std::int64_t>(engine::DeviceClock::Device().Now().SecondsSince(stamp));
}

}  // namespace

void OfflineIncomeController::Awake() {
    SceneSingleton::Awake();
    GameContent* content = GameContent::Installed();
    // Tuning handed over through SetOfflineIncome before Awake is kept, and the asset is not
    // loaded.
    if (_tuning || !offlineIncome.isSet() || content == nullptr) return;
    auto loaded = content->database().Load(offlineIncome);
    if (!loaded) {
        engine::Log::Warning("OfflineIncomeController: " + loaded.error() +
                             "; no offline income is paid");
        return;
    }
    _tuning = *loaded.value();
}

const OfflineIncome& OfflineIncomeController::Tuning() const {
    static const OfflineIncome untuned;
    return _tuning ? *_tuning : untuned;
}

bool OfflineIncomeController::ShowIncome() {
    // Cleared first, so that GetMoney gives 0 after a refusal instead of an earlier income.
    getMoney = 0;
    PlayerData& data = PlayerData::Instance();
    if (data.IncomeShow || data.level.Value() < 2 || !_tuning) return false;
    // Before any upgrade is offered there is no price to pay by.
    const PlayerPumpingController* pumping = PlayerPumpingController::Instance();
    if (pumping == nullptr || pumping->prices.empty()) return false;
    const int price = HighestPrice(pumping->prices);
    const engine::DateTime last = save::ReadMoment(data.dateTimeIncome.Value(), kIncomeDateKey);
    const std::int64_t elapsed = WholeSecondsSince(last);
    // The start time is taken off to test and cap the absence, then added back for the pay. Away
    // 5000 seconds with a start of 600 and a cap of 3600, 4400 is cut to 3600 and 4200 seconds are
    // paid; at price 200 and factor 1000 that is 840. A clock moved back gives a negative value
    // and pays nothing.
    std::int64_t paid = elapsed - TimeStartIncome();
    if (paid < 1) return false;
    paid = std::min<std::int64_t>(paid, MaxTimeOffline());
    const float money = static_cast<float>(price) / static_cast<float>(ReductionFactor()) *
                        static_cast<float>(paid + TimeStartIncome());
    // A price near the end of int over a long absence passes what a wallet can hold.
    constexpr float kMostMoney = static_cast<float>(std::numeric_limits<int>::max());
    // As a float, the largest int rounds up to 2147483648, so the test must be >= for the cast to
    // stay in range.
    getMoney = money >= kMostMoney ? std::numeric_limits<int>::max() : static_cast<int>(money);
    if (getMoney < 1) return false;
    // Stamped only when something is paid: the same absence is not paid twice, and a refused one
    // goes on counting.
    SetDate();
    return true;
}

void OfflineIncomeController::SetDate() {
    const engine::DateTime now = engine::DeviceClock::Device().Now();
    PlayerData& data = PlayerData::Instance();
    data.dateTimeIncome.SetValue({now, now.ToString()});
    data.dateTimeIncome.Save();
}

void OfflineIncomeController::StartTimerDate() {
    StopAllCoroutines();
    StartCoroutine(TimerDate());
}

engine::Coroutine OfflineIncomeController::TimerDate() {
    float t = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        t += world().time().deltaTime();
        // The extra second makes a setting of 30 stamp after about 29, and a setting of 1 stamp on
        // each frame.
        if (t + 1.0f >= static_cast<float>(TimerSaved())) {
            t = 0.0f;
            SetDate();
        }
    }
}

}  // namespace game
