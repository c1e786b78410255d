/*
 * Gives triggers their default registration and effect. Initiate does not try again if no
 * TriggersProcessor exists when it runs.
 */
#include "game/road/trigger.h"

#include "engine/core/game_object.h"
#include "game/road/triggers_processor.h"

namespace game {

void Trigger::Apply() {
    gameObject().SetActive(false);
}

void Trigger::Initiate() {
    if (isHasCollider) return;
    if (TriggersProcessor* processor = TriggersProcessor::Instance()) processor->AddElement(*this);
}

}  // namespace game
