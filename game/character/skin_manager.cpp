/*
 * Dresses a fighter by passing each request on to the linked part that handles it: pose copying,
 * element layers or head slots. Each link is checked at the moment of use, so a skin lacking one
 * of them simply skips that share of the work.
 */
#include "game/character/skin_manager.h"

#include "game/character/char_armature_setup.h"
#include "game/character/char_slots_controller.h"
#include "game/character/copy_pose.h"
#include "game/character/hero_controller.h"

namespace game {

engine::Task<void> SkinManager::Initiate(const std::vector<EElement>& elements,
                                         const std::vector<float>& amounts, CharArmatureSetup* rig,
                                         bool useRootMotion, engine::Transform* motionTransform,
                                         const std::string& hatId) {
    // Without a rig the pose copier is neither set up nor enabled here, while the layers and the
    // hat still go ahead.
    if (CopyPose* pose = copyPose.get(); pose && rig) {
        pose->Initiate(*rig, useRootMotion, motionTransform);
        pose->SetEnabled(true);
    }
    if (HeroController* hero = heroController.get()) hero->Initiate(elements, amounts);
    return EquipHat(hatId);
}

engine::Task<void> SkinManager::EquipHat(const std::string& hatId) {
    CharSlotsController* slots = slotsController.get();
    // A skin without head slots answers with a finished task, so callers can wait on it the same
    // way.
    return slots ? slots->EquipHat(hatId) : engine::Task<void>::FromResult({});
}

void SkinManager::SetElements(float layer01, float layer02) {
    if (HeroController* hero = heroController.get()) {
        hero->SetFlame(layer01);
        hero->SetStone(layer02);
    }
}

ECharMoveState SkinManager::GetMoveState(int layer) const {
    const HeroController* hero = heroController.get();
    return hero ? hero->GetMoveState(layer) : ECharMoveState::Base;
}

}  // namespace game
