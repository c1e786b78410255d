/*
 * Reads the current level's skin index through the scene controller; a missing controller or
 * sequence counts as not dark.
 */
#include "game/look/dark_level.h"

#include "game/scenes/scene_controller.h"

namespace game {

bool IsDarkLevel() {
    SceneController* controller = SceneController::Instance();
    if (controller == nullptr) return false;
    LevelSequenceSetup* sequence = controller->LevelSequence();
    return sequence != nullptr && sequence->CurrentLevel().SkinIndex() == 1;
}

}  // namespace game
