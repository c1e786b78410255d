/*
 * Turns "Step" animation events into a particle effect and a sound on the road. The constructor
 * ties the event name to Step, and Start fills the particle pool that Step draws from. Step takes
 * the foot's position, swaps its height for the road's and plays both there.
 */
#include "game/character/char_steps_vfx.h"

#include "engine/core/world.h"
#include "game/audio/audio_manager.h"
#include "game/character/char_movement.h"
#include "game/character/character.h"
#include "game/character/limb_lookup.h"
#include "game/core/game_controller.h"
#include "game/road/path_manager.h"

namespace game {
namespace {

// The road's height under the player, or fallback when there is no player or no road.
float RoadHeightUnderPlayer(float fallback) {
    const Character* player = GameController::Player();
    const CharMovement* movement = player ? player->Movement() : nullptr;
    const PathManager* paths = PathManager::Instance();
    if (movement == nullptr || paths == nullptr || paths->CurrentPath() == nullptr) return fallback;
    // Read at the player's travelled distance, whichever fighter's foot is asking.
    return paths->GetPositionOnPath(movement->DistanceTraveled()).y;
}

}  // namespace

CharStepsVfx::CharStepsVfx() {
    ExposeAnimationMethod("Step", this, &CharStepsVfx::Step);
}

void CharStepsVfx::Start() {
    FillPool(world(), particleSystemTemplate, poolSize, "CharStepsVfx");
}

engine::Transform* CharStepsVfx::Foot(int stepIndex) const {
    return stepIndex == 0 ? LimbOrBone(leftFoot, *this, "leftFoot")
                          : LimbOrBone(rightFoot, *this, "rightFoot");
}

void CharStepsVfx::Step(int stepIndex) {
    const engine::Transform* foot = Foot(stepIndex);
    if (foot == nullptr) return;
    engine::Vector3 ground = foot->position();
    // With the foot at 0.3 and the road at 0 the effect plays at 0; with no road it stays at 0.3.
    ground.y = RoadHeightUnderPlayer(ground.y);
    _pool.PlayNext(ground);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySoundAtPosition("sfx_step", ground, kSpatialBlend);
    }
}

}  // namespace game
