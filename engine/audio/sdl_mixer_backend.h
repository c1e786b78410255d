#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/result.h"

struct Mix_Chunk;

namespace engine::audio {

// The sound device through SDL_mixer: one mixer channel per voice. Clips are converted to the
// device's rate and channel count once per pitch (a pitch is a resampling of the clip), so
// starting a sound never converts on the audio thread. Only one may be open at a time.
class SdlMixerBackend final : public AudioBackend {
public:
    // Opens the default device with room for voiceCount voices at once.
    static Result<std::unique_ptr<SdlMixerBackend>> Open(int voiceCount);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    std::string_view name() const override { return name_; }
    VoiceId Start(const VoiceStart& start) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetMix(VoiceId voice, VoiceMix mix) override;

private:
    struct DeviceFormat {
        int frequency;
        int channels;
    };
    struct Converted {
        std::shared_ptr<const AudioClip> clip;  // keeps the key's clip alive
        std::vector<std::int16_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    using ConvertedKey = std::pair<const AudioClip*, int>;

    SdlMixerBackend(DeviceFormat format, int voiceCount, std::string name);
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch);
    // The mixer channel the voice still owns, or -1 once another voice has taken it.
    int ChannelOf(VoiceId voice) const;

    DeviceFormat format_;
    std::string name_;
    std::vector<VoiceId> channelOwners_;
    std::map<ConvertedKey, Converted> converted_;
    VoiceId lastVoice_ = 0;
};

}  // namespace engine::audio
