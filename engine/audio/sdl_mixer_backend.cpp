/*
 * Plays voices on SDL_mixer channels and tracks which voice holds which channel. Start fetches a
 * chunk resampled for the clip and pitch, lets the mixer pick a free channel and writes the new id
 * into channelOwners_; the other calls find their channel through that table. When a sound has run
 * out and its channel goes to a newer voice, the slot is overwritten, so a late call with the
 * older id does nothing. Converted chunks stay cached until the backend is destroyed.
 */
#include "engine/audio/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine::audio {
namespace {

constexpr int kDeviceFrequency = 44100;
constexpr int kDeviceBufferFrames = 1024;

std::string SdlReason(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

// Linear interpolation between neighbouring frames; the output's extra channels repeat the
// clip's last one, so a mono clip lands on both speakers.
std::vector<std::int16_t> Resample(const AudioClip& clip, double step, int frames, int channels) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * channels);
    const int last = clip.frameCount() - 1;
    for (int frame = 0; frame < frames; ++frame) {
        // Position in clip frames: with step 0.5, output frame 3 reads 1.5, halfway between clip
        // frames 1 and 2.
        const double at = frame * step;
        // Past the end both neighbours are the last frame, so the result is that frame whatever
        // the blend.
        const int before = std::min(static_cast<int>(at), last);
        const int after = std::min(before + 1, last);
        const double blend = at - before;
        for (int channel = 0; channel < channels; ++channel) {
            const int from = std::min(channel, clip.channels - 1);
            const double a = clip.samples[static_cast<std::size_t>(before * clip.channels + from)];
            const double b = clip.samples[static_cast<std::size_t>(after * clip.channels + from)];
            out[static_cast<std::size_t>(frame * channels + channel)] =
                static_cast<std::int16_t>(std::lround(a + (b - a) * blend));
        }
    }
    return out;
}

Uint8 SpeakerLevel(float share) {
    return static_cast<Uint8>(std::lround(255.0f * std::clamp(share, 0.0f, 1.0f)));
}

}  // namespace

Result<std::unique_ptr<SdlMixerBackend>> SdlMixerBackend::Open(int voiceCount) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Error{SdlReason("SDL audio")};
    if (Mix_OpenAudio(kDeviceFrequency, AUDIO_S16SYS, 2, kDeviceBufferFrames) != 0) {
        // The reason is copied before the subsystem shuts down, since that may change SDL's error
        // text.
        std::string reason = SdlReason("SDL_mixer");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Error{std::move(reason)};
    }
    DeviceFormat format{};
    Uint16 sampleFormat = 0;
    // Clips are converted to the rate and channel count read back here, which need not be the ones
    // asked for.
    Mix_QuerySpec(&format.frequency, &sampleFormat, &format.channels);
    // The number of channels the mixer really has sizes channelOwners_, so each channel has a
    // slot.
    const int allocated = Mix_AllocateChannels(voiceCount);
    const char* driver = SDL_GetCurrentAudioDriver();
    std::string name = "SDL_mixer (" + std::string(driver ? driver : "unknown driver") + ")";
    return std::unique_ptr<SdlMixerBackend>(
        new SdlMixerBackend(format, allocated, std::move(name)));
}

SdlMixerBackend::SdlMixerBackend(DeviceFormat format, int voiceCount, std::string name)
    : format_(format),
      name_(std::move(name)),
      channelOwners_(static_cast<std::size_t>(voiceCount)) {}

SdlMixerBackend::~SdlMixerBackend() {
    // Channels fall silent first, so none is still reading a chunk when it is freed. The samples
    // belong to converted_ and go with it afterwards.
    Mix_HaltChannel(-1);
    for (auto& [key, converted] : converted_) Mix_FreeChunk(converted.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    // Pitch is keyed in hundredths, so 1.0 and 1.004 share one conversion. The minimum of 1 keeps
    // step above zero for the division below.
    const ConvertedKey key{clip.get(), std::max(1, static_cast<int>(std::lround(pitch * 100.0f)))};
    if (auto found = converted_.find(key); found != converted_.end()) return found->second.chunk;
    // Clip frames per device frame: a 22050 Hz clip at pitch 2 on a 44100 Hz device gives 1.0, so
    // one second of clip becomes 22050 frames, or half a second.
    const double step =
        static_cast<double>(clip->sampleRate) * key.second / 100.0 / format_.frequency;
    const int frames = std::max(1, static_cast<int>(std::ceil(clip->frameCount() / step)));
    Converted converted{clip, Resample(*clip, step, frames, format_.channels), nullptr};
    // The chunk points at the pcm buffer without copying it. Moving the vector into the map keeps
    // that buffer in place, so the pointer still holds.
    converted.chunk =
        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(converted.pcm.data()),
                          static_cast<Uint32>(converted.pcm.size() * sizeof(std::int16_t)));
    if (converted.chunk == nullptr) return nullptr;
    return converted_.emplace(key, std::move(converted)).first->second.chunk;
}

VoiceId SdlMixerBackend::Start(const VoiceStart& start) {
    if (!start.clip || start.clip->frameCount() == 0) return 0;
    Mix_Chunk* chunk = ChunkFor(start.clip, start.pitch);
    if (chunk == nullptr) return 0;
    // Channel -1 asks for any free one, and loop count -1 repeats without end. With none free the
    // call fails and the new sound is dropped; older ones are not cut off.
    const int channel = Mix_PlayChannel(-1, chunk, start.loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelOwners_.size())) return 0;
    const VoiceId voice = ++lastVoice_;
    channelOwners_[static_cast<std::size_t>(channel)] = voice;
    // Must follow the owner entry, because SetMix finds the channel by id. Until it runs, the
    // channel has the volume of its previous sound.
    SetMix(voice, start.mix);
    return voice;
}

void SdlMixerBackend::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelOwners_[static_cast<std::size_t>(channel)] = 0;
}

void SdlMixerBackend::SetPaused(VoiceId voice, bool paused) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused) {
        Mix_Pause(channel);
    } else {
        Mix_Resume(channel);
    }
}

void SdlMixerBackend::SetMix(VoiceId voice, VoiceMix mix) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_Volume(channel,
               static_cast<int>(std::lround(MIX_MAX_VOLUME * std::clamp(mix.volume, 0.0f, 1.0f))));
    // The near speaker stays full and only the far one drops: pan 0.5 gives left 128 and right
    // 255, and pan 0 gives 255 on both.
    Mix_SetPanning(channel, SpeakerLevel(1.0f - mix.pan), SpeakerLevel(1.0f + mix.pan));
}

int SdlMixerBackend::ChannelOf(VoiceId voice) const {
    // Unowned slots hold 0, so searching for id 0 would find a channel that belongs to no voice.
    if (voice == 0) return -1;
    auto found = std::ranges::find(channelOwners_, voice);
    return found == channelOwners_.end() ? -1 : static_cast<int>(found - channelOwners_.begin());
}

}  // namespace engine::audio
