/*
 * Fills in a result panel. Awake hides the keys and the element bar until Initiate shows them and
 * animates the bar from its current to its target position; SetHeaderState sets the header and
 * hint independently of that.
 */
#include "game/ui/result.h"

#include "game/combat/player_pumping_controller.h"

namespace game {

void Result::Awake() {
    if (keysPanel) keysPanel->SetActive(false);
    if (elementBar) elementBar->SetActive(false);
}

void Result::Initiate(float currentPosition, float targetPosition, const std::string& element) {
    if (keysPanel) keysPanel->SetActive(true);
    if (elementBar) elementBar->SetActive(true);
    for (const auto& icon : itemIcons) {
        if (icon) icon->sprite = element;
    }
    // The starting fill is drawn at once, so the bar shows no stale value before the animation
    // moves it.
    ShowFill(itemBar.get(), itemBarText.get(), currentPosition, false);
    StartCoroutine(AnimateFill(engine::Handle<engine::ui::Image>(itemBar.get()),
                               engine::Handle<engine::ui::Text>(itemBarText.get()),
                               {animationDelay, animationTime, animFunction}, currentPosition,
                               targetPosition));
}

void Result::SetHeaderState(bool isWin) {
    if (headerSwitcher) headerSwitcher->SwitchState(isWin ? 0 : 1, true);
    if (pumpingDescription) {
        PlayerPumpingController* pumping = PlayerPumpingController::Instance();
        // Without a controller the hint stays hidden, as if no upgrade were available.
        pumpingDescription->SetActive(!isWin && pumping && pumping->IsPumpingAvailable());
    }
}

}  // namespace game
