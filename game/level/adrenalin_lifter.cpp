/*
 * A one-time trigger set off by the player's collider: it can make the runner take a hit, plays
 * its particles at the effects layer and then switches its own object off.
 */
#include "game/level/adrenalin_lifter.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/level/lifter_contact.h"
#include "game/level/road_ports.h"
#include "game/level/vfx_layer.h"

namespace game {

void AdrenalinLifter::Awake() {
    _isUseParticles = static_cast<bool>(applyParticles);
}

void AdrenalinLifter::OnTriggerEnter(engine::Collider& other) {
    if (_isUsed || !IsPlayerCollider(other)) return;
    // Set before the effects run, so a further contact cannot repeat them.
    _isUsed = true;
    RoadRunner* runner = CurrentRoadRunner();
    if (isMakeCharacterHit && runner != nullptr) runner->MakeHit();
    engine::anim::ParticleSystem* particles = _isUseParticles ? applyParticles.get() : nullptr;
    engine::Transform* layer = VFXLayer::LayerTransform();
    if (particles != nullptr) {
        if (layer != nullptr) {
            // The particles move under the layer first, because anything still under this object
            // stops being active when it is switched off below.
            particles->transform().SetPosition(layer->position());
            particles->transform().SetParent(layer, true);
        }
        particles->Play();
    }
    gameObject().SetActive(false);
}

}  // namespace game
