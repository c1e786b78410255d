/*
 * Resolves a limb to a transform: a link that resolves wins, otherwise the bone name is looked up
 * in the CharArmatureSetup on owner's own object, with null when that component is absent.
 */
#include "game/character/limb_lookup.h"

#include "engine/core/game_object.h"
#include "game/character/char_armature_setup.h"

namespace game {

engine::Transform* LimbOrBone(const engine::assets::Link<engine::GameObject>& limb,
                              const engine::Component& owner, std::string_view boneName) {
    if (engine::GameObject* linked = limb.get()) return &linked->transform();
    const CharArmatureSetup* rig = owner.GetComponent<CharArmatureSetup>();
    return rig ? rig->Bone(boneName) : nullptr;
}

}  // namespace game
