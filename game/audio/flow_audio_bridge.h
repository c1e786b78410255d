#pragma once

#include <string>

#include "game/core/level_flow_ports.h"

namespace game {

// What the level flow asks of sound and haptics, answered by the AudioManager and the
// device's haptics switch. It sits beside the AudioManager in the level scene.
class FlowAudioBridge : public FlowAudio {
public:
    void SetHapticsEnabled(bool enabled) override;
    void SetMusicEnabled(bool enabled) override;
    void SetSoundsEnabled(bool enabled) override;
    void PlaySound(const std::string& name) override;
};

}  // namespace game
