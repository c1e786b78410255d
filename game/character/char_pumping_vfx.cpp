#include "game/character/char_pumping_vfx.h"

#include "game/audio/audio_manager.h"
#include "game/core/game_event_manager.h"

namespace game {

void CharPumpingVfx::OnEnable() {
    GameEventManager::Instance().PumpingLevelRaised.Subscribe<&CharPumpingVfx::PlayVfx>(this);
    _isSubscribed = true;
}

void CharPumpingVfx::OnDisable() {
    if (_isSubscribed && GameEventManager::IsExist()) {
        GameEventManager::Instance().PumpingLevelRaised.Unsubscribe<&CharPumpingVfx::PlayVfx>(this);
    }
    _isSubscribed = false;
}

void CharPumpingVfx::PlayVfx(PumpingType /*type*/) {
    if (engine::anim::ParticleSystem* system = particles.get()) system->Play();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound("sfx_power_up");
}

}  // namespace game
