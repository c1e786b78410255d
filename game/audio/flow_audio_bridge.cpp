/*
 * Passes the flow's audio requests to the current AudioManager and its haptics switch to the
 * haptics device. Audio calls made while no manager exists are lost, not queued, whereas the
 * haptics switch needs no manager.
 */
#include "game/audio/flow_audio_bridge.h"

#include "engine/platform/haptics.h"
#include "game/audio/audio_manager.h"

namespace game {

void FlowAudioBridge::SetHapticsEnabled(bool enabled) {
    engine::Haptics::Device().SetEnabled(enabled);
}

void FlowAudioBridge::SetMusicEnabled(bool enabled) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetMusicEnabled(enabled);
}

void FlowAudioBridge::SetSoundsEnabled(bool enabled) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetSoundsEnabled(enabled);
}

void FlowAudioBridge::PlaySound(const std::string& name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(name);
}

}  // namespace game
