#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip_library.h"
#include "engine/audio/play_head.h"
#include "engine/audio/spatial_mix.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"

namespace engine::audio {

class AudioListener;
class AudioSource;
class NullAudioBackend;

enum class AudioOutput {
    Silent,  // records what plays (headless runs, tests)
    Device,  // the sound device; silent, with one warning, when it cannot be opened
};

struct AudioSettings {
    std::filesystem::path clipsRoot = "assets/audio";
    AudioOutput output = AudioOutput::Silent;
    int voiceCount = 32;
};

// The sound of one world: the output, the clips, the listener and every voice the sources
// play. Play heads move on with game time at the end of each frame, so a clip stops playing
// when it has run its length (divided by its pitch), in the window and headless alike.
class AudioSystem final : public WorldSystem {
public:
    // Starts the service in world, once per world; sources reach it as world.System<AudioSystem>().
    static AudioSystem& Start(World& world, AudioSettings settings);

    AudioSystem(World& world, AudioSettings settings);
    ~AudioSystem() override;

    AudioBackend& output() { return *output_; }
    // The silent output's record of what played; null when a device plays.
    NullAudioBackend* recorder() { return recorder_; }
    AudioClipLibrary& clips() { return clips_; }

    void LateFrame() override;

private:
    friend class AudioSource;
    friend class AudioListener;

    struct Voice {
        Handle<AudioSource> source;
        VoiceId id = 0;
        PlayHead head;
        float volumeScale = 1.0f;
        bool oneShot = false;
        VoiceMix mix;

        bool Of(const AudioSource& owner) const;
    };

    // --- for AudioSource ---
    // Reads the source's clip as it wakes: a clip that cannot be read is a load failure when its
    // sound is set up, beside every other one, not only once something plays it.
    void Prepare(const AudioSource& source);
    void Play(AudioSource& source);
    void PlayOneShot(AudioSource& source, const std::string& clip, float volumeScale);
    void Stop(AudioSource& source);
    void SetPaused(AudioSource& source, bool paused);
    bool IsPlaying(const AudioSource& source) const;
    double TimeOf(const AudioSource& source) const;

    // --- for AudioListener ---
    void Listen(AudioListener& listener);
    void StopListening(AudioListener& listener);

    void StartVoice(AudioSource& source, const std::string& clip, float volumeScale, bool loop,
                    bool oneShot);
    Voice* MainVoice(const AudioSource& source);
    const Voice* MainVoice(const AudioSource& source) const;
    VoiceMix MixOf(const AudioSource& source, float volumeScale) const;
    std::optional<Ears> CurrentEars() const;

    World& world_;
    AudioClipLibrary clips_;
    std::unique_ptr<AudioBackend> output_;
    NullAudioBackend* recorder_ = nullptr;
    std::vector<Voice> voices_;
    std::vector<Handle<AudioListener>> listeners_;  // the last live one hears
};

}  // namespace engine::audio
