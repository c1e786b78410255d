/*
 * Hands soundId to the current AudioManager, doing nothing when there is none.
 */
#include "game/audio/audio_player.h"

#include "game/audio/audio_manager.h"

namespace game {

void AudioPlayer::Play() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(soundId);
}

}  // namespace game
