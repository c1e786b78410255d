#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

// One sound being played by the output; 0 names none.
using VoiceId = std::uint32_t;

// How loud a voice is and where it sits between the speakers (-1 left, 0 centre, 1 right).
struct VoiceMix {
    float volume = 1.0f;
    float pan = 0.0f;

    bool operator==(const VoiceMix&) const = default;
};

struct VoiceStart {
    std::shared_ptr<const AudioClip> clip;
    VoiceMix mix;
    float pitch = 1.0f;
    bool loop = false;
};

// Where sound goes: a device, or nowhere. The audio system keeps the play heads in game time
// and tells the output when voices start, pause, resume, change their mix and stop, so both
// outputs run the same logic and a headless run hears nothing but behaves the same.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::string_view name() const = 0;
    // 0 when the output cannot take another voice; the caller goes on silently.
    virtual VoiceId Start(const VoiceStart& start) = 0;
    // Also called when a voice's clip has played to its end.
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetMix(VoiceId voice, VoiceMix mix) = 0;
};

}  // namespace engine::audio
