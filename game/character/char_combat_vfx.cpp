/*
 * Turns a landed blow into sparks and a sound. The blow's index selects a limb and a sound name,
 * the limb supplies the height of the hit, and the target supplies the rest of its position. The
 * particle pool is filled once in Start, and DamageVfx then plays its systems.
 */
#include "game/character/char_combat_vfx.h"

#include <string>

#include "engine/core/world.h"
#include "game/audio/audio_manager.h"
#include "game/character/limb_lookup.h"

namespace game {

CharCombatVfx::Blow CharCombatVfx::BlowOf(int index) {
    switch (index) {
        case 0: return {Limb::LeftHand, "sfx_punch"};
        case 1: return {Limb::RightHand, "sfx_punch"};
        case 2: return {Limb::LeftFoot, "sfx_kick"};
        case 3: return {Limb::RightFoot, "sfx_kick"};
        default: return {Limb::None, {}};
    }
}

void CharCombatVfx::Start() {
    FillPool(world(), particleSystemTemplate, poolSize, "CharCombatVfx");
}

engine::Transform* CharCombatVfx::LimbTransform(Limb limb) const {
    switch (limb) {
        case Limb::LeftHand: return LimbOrBone(leftHand, *this, "leftHand");
        case Limb::RightHand: return LimbOrBone(rightHand, *this, "rightHand");
        case Limb::LeftFoot: return LimbOrBone(leftFoot, *this, "leftFoot");
        case Limb::RightFoot: return LimbOrBone(rightFoot, *this, "rightFoot");
        case Limb::None: break;
    }
    return nullptr;
}

void CharCombatVfx::DamageVfx(int index, engine::Transform* target) {
    if (target == nullptr) return;
    engine::Vector3 hit = target->position();
    const Blow blow = BlowOf(index);
    // Only the height comes from the limb: a target at (2, 0, 5) and a hand at height 1.4 give (2,
    // 1.4, 5). Without a limb the target's own height stays.
    if (const engine::Transform* limb = LimbTransform(blow.limb)) hit.y = limb->position().y;
    if (!blow.soundId.empty()) {
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->PlaySoundAtPosition(std::string(blow.soundId), hit, kSpatialBlend);
        }
    }
    // Only the sparks are scattered; the sound above plays at the exact hit point.
    _pool.PlayNext(hit + world().random().InsideUnitSphere() * randomPositionRadius);
}

}  // namespace game
