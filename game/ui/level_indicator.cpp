/*
 * Switches three optional images so that the one matching the given state is active and the others
 * are not.
 */
#include "game/ui/level_indicator.h"

namespace game {

void LevelIndicator::SetState(State state) {
    if (passedLevelImage) passedLevelImage->SetActive(state == State::Passed);
    if (currentLevelImage) currentLevelImage->SetActive(state == State::Current);
    if (futureLevelImage) futureLevelImage->SetActive(state == State::Future);
}

}  // namespace game
