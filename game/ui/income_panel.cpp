/*
 * Offers the offline income as a one-time choice and hands the chosen amount to the player's data.
 * IncomeEnable on the bus leads to Show, which resets the flags and prepares both buttons. A press
 * goes through Answer, which closes the choice, and ends in Credit: at once for the decline
 * button, from OnAdvertClosed for the advert one. Both click handlers test _isAnswered, so a new
 * press counts only after the next Show.
 */
#include "game/ui/income_panel.h"

#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/math/integer.h"
#include "game/combat/offline_income_controller.h"
#include "game/core/game_event_manager.h"
#include "game/persistence/player_data.h"
#include "game/remote/brennik_manager.h"
#include "game/ui/rewarded_advert.h"
#include "game/ui/ui_animation.h"

namespace game {
namespace {

int IncomeMoney() {
    const OfflineIncomeController* income = OfflineIncomeController::Instance();
    return income ? income->GetMoney() : 0;
}

void SetInteractable(engine::ui::Button* button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

}  // namespace

void IncomePanel::Awake() {
    if (NoButton) _connections += NoButton->onClick.Subscribe<&IncomePanel::OnClickNO>(this);
}

void IncomePanel::OnEnable() {
    _busConnections +=
        GameEventManager::Instance().IncomeEnable.Subscribe<&IncomePanel::Show>(this);
}

void IncomePanel::OnDisable() {
    // Only the bus subscription ends here; the decline button's stays in _connections, as Awake
    // makes it and OnEnable does not renew it.
    _busConnections.Reset();
}

void IncomePanel::Show() {
    UIScreen::Show();
    _isAnswered = false;
    _isAdvertOpen = false;
    const OfflineIncomeController* income = OfflineIncomeController::Instance();
    RewardButton* reward = multiplyCurrencyButton.get();
    if (reward) {
        reward->Initialize(std::string(BrennikManager::RewardOfflineIncomeMult));
        // Assigned, not added, so repeated showings leave a single callback.
        reward->OnClickAction = [this] { OnClickReward(); };
        SetInteractable(reward->button.get(), true);
    }
    if (NoButton) {
        // Its animation keeps it out of sight and out of reach for the first seconds.
        if (auto* appear = NoButton->GetComponent<UiAnimation>()) {
            // Must be set before the button is switched off and on below, since that restarts the
            // animation which uses the delay.
            appear->startAnimationDelay =
                income ? static_cast<float>(income->TimeStartButton()) : 0;
        }
        NoButton->SetInteractable(true);
    }
    multiplier = income ? income->CurrencyMultiplier() : 1;
    const std::string times = "x" + std::to_string(multiplier);
    if (currencyAmount) currencyAmount->text = times;
    if (currencyAmountRew) currencyAmountRew->text = times;
    if (NoButton) {
        // Off and on again, so each showing plays its appearance from the start.
        NoButton->gameObject().SetActive(false);
        NoButton->gameObject().SetActive(true);
    }
}

void IncomePanel::Answer() {
    _isAnswered = true;
    StopAllCoroutines();
    SetInteractable(NoButton.get(), false);
    if (RewardButton* reward = multiplyCurrencyButton.get()) {
        SetInteractable(reward->button.get(), false);
    }
}

void IncomePanel::OnClickNO() {
    if (_isAnswered) return;
    Answer();
    Credit(IncomeMoney());
}

void IncomePanel::OnClickReward() {
    if (_isAnswered) return;
    Answer();
    _isAdvertOpen = true;
    ShowRewardedFor<&IncomePanel::OnAdvertClosed>(BrennikManager::RewardOfflineIncomeMult, *this);
}

void IncomePanel::OnAdvertClosed(bool rewarded) {
    _isAdvertOpen = false;
    const int money = IncomeMoney();
    // With 500 earned and a multiplier of 3, a finished advert credits 1500 and an early close
    // 500. The product is formed in 64 bits and brought back to int at the end.
    Credit(rewarded ? engine::math::SaturatedInt(
                          engine::math::SaturatingMultiply(std::int64_t{money}, multiplier))
                    : money);
}

void IncomePanel::Credit(int amount) {
    PlayerData::Instance().SetMoney(amount);
    GameEventManager::Instance().OnPumpingButtonClicked();
    Hide();
}

}  // namespace game
