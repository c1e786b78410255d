/*
 * Replays the upgrade effect and sound whenever PumpingLevelRaised fires, whatever the upgrade
 * type, but only while the component is enabled.
 */
#include "game/character/char_pumping_vfx.h"

#include "game/audio/audio_manager.h"
#include "game/core/game_event_manager.h"

namespace game {

void CharPumpingVfx::OnEnable() {
    _connections +=
        GameEventManager::Instance().PumpingLevelRaised.Subscribe<&CharPumpingVfx::PlayVfx>(this);
}

void CharPumpingVfx::OnDisable() {
    // Dropped here because OnEnable subscribes anew each time.
    _connections.Reset();
}

void CharPumpingVfx::PlayVfx(PumpingType /*type*/) {
    if (engine::anim::ParticleSystem* system = particles.get()) system->Play();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound("sfx_power_up");
}

}  // namespace game
