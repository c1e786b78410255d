/*
 * Starts and ends a road zone's hold on a fighter: the optional hit reaction and particle effect
 * are played first, then the fighter is told to hold the zone.
 */
#include "game/character/char_modifier.h"

#include "engine/core/transform.h"
#include "game/character/character.h"
#include "game/road/vfx_layer.h"

namespace game {

void CharModifier::Awake() {
    // Decided once here: a link filled in after Awake plays nothing.
    _isUseParticles = static_cast<bool>(applyParticles);
}

void CharModifier::ApplyModifier(Character& character) {
    if (isMakeCharacterHit) character.MakeCosmeticHit();
    engine::anim::ParticleSystem* particles = _isUseParticles ? applyParticles.get() : nullptr;
    if (particles != nullptr) {
        if (engine::Transform* layer = VFXLayer::LayerTransform()) {
            particles->transform().SetPosition(layer->position());
            particles->transform().SetParent(layer, true);
        }
        particles->Play();
    }
    character.AddModifier(*this);
}

void CharModifier::RemoveModifier(Character& character) {
    character.RemoveModifier(*this);
}

}  // namespace game
