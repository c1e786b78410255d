/*
 * Turns the player's first contact into an optional flinch and a burst of particles, then switches
 * the lifter off. Awake records whether a particle link is set, and OnTriggerEnter looks the
 * particles up only when it was.
 */
#include "game/pickups/adrenalin_lifter.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/road/lifter_contact.h"
#include "game/road/road_runner.h"
#include "game/road/vfx_layer.h"

namespace game {

void AdrenalinLifter::Awake() {
    _isUseParticles = static_cast<bool>(applyParticles);
}

void AdrenalinLifter::OnTriggerEnter(engine::Collider& other) {
    if (_isUsed || !IsPlayerCollider(other)) return;
    _isUsed = true;
    RoadRunner* runner = RoadRunner::Instance();
    if (isMakeCharacterHit && runner != nullptr) runner->MakeHit();
    engine::anim::ParticleSystem* particles = _isUseParticles ? applyParticles.get() : nullptr;
    engine::Transform* layer = VFXLayer::LayerTransform();
    if (particles != nullptr) {
        if (layer != nullptr) {
            // Moved to the layer's position before being attached, and detached from the lifter
            // before it goes inactive below, so the effect is not switched off with it.
            particles->transform().SetPosition(layer->position());
            particles->transform().SetParent(layer, true);
        }
        particles->Play();
    }
    gameObject().SetActive(false);
}

}  // namespace game
