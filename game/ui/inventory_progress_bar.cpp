/*
 * Sets the progress bar to its old fraction and then animates it to the new one.
 */
#include "game/ui/inventory_progress_bar.h"

namespace game {

void InventoryProgressBar::Initiate(float currentPosition, float targetPosition,
                                    const std::string& element) {
    if (itemIcon) itemIcon->sprite = element;
    // Drawn first because the animation waits animationDelay: going from 0.4 to 0.6, the bar rests
    // at 0.4 for that pause.
    ShowFill(itemBar.get(), itemBarText.get(), currentPosition, false);
    Process(currentPosition, targetPosition);
}

void InventoryProgressBar::Process(float currentPosition, float targetPosition) {
    StartCoroutine(AnimateFill(engine::Handle<engine::ui::Image>(itemBar.get()),
                               engine::Handle<engine::ui::Text>(itemBarText.get()),
                               {animationDelay, animationTime, animFunction}, currentPosition,
                               targetPosition));
}

}  // namespace game
