/*
 * Adds an advert-for-triple-money button and an upgrade hint to the lose screen. A click opens a
 * rewarded advert, whose callback pays out if earned and then goes on to the restart.
 */
#include "game/ui/combat_lose_screen.h"

#include "game/combat/player_pumping_controller.h"
#include "game/remote/brennik_manager.h"
#include "game/remote/brennik_wrapper.h"
#include "game/ui/level_money.h"

namespace game {

void CombatLoseScreen::Show() {
    LoseScreen::Show();
    if (pumpingDescription) {
        PlayerPumpingController* pumping = PlayerPumpingController::Instance();
        pumpingDescription->SetActive(pumping && pumping->IsPumpingAvailable());
    }
    if (RewardButton* multiply = multiplyCurrencyButton.get()) {
        multiply->Initialize(std::string(BrennikManager::RewardMultiplyMoney));
        // Assigned rather than added, so showing the screen again does not stack handlers.
        multiply->OnClickAction = [this] { OnMultiplyCurrencyButtonClick(); };
    }
}

void CombatLoseScreen::OnMultiplyCurrencyButtonClick() {
    // Blocks a second advert while one is open, and any advert once the screen is left.
    if (_isAdvertOpen || _isLeft) return;
    _isAdvertOpen = true;
    BrennikWrapper::ShowRewarded(BrennikManager::RewardMultiplyMoney,
                                 [self = engine::Handle<CombatLoseScreen>(this)](bool rewarded) {
                                     // The advert can outlast the screen, hence the handle instead
                                     // of a bare this.
                                     if (!self || self->_isLeft) return;
                                     self->_isAdvertOpen = false;
                                     if (rewarded) level_money::Triple();
                                     // Runs with or without the reward; the money is tripled
                                     // first.
                                     self->OnClickRestartButton();
                                 });
}

}  // namespace game
