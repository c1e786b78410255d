/*
 * Turns requests from audio sources into voices on an output backend and retires those voices by
 * game time. StartVoice loads a clip, works out its mix and stores the backend's voice id beside a
 * play head. LateFrame then moves each head on, stops voices that have ended or lost their source,
 * and sends on mixes that changed. The backend is not asked whether a sound has finished: the play
 * heads decide that, so both kinds of output follow the same timing.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/sdl_mixer_backend.h"
#include "engine/core/load_failure.h"
#include "engine/core/log.h"

namespace engine::audio {
namespace {

// The lower bound keeps every head moving forward: a source with pitch 0 plays at 1/16, so a
// one-second clip lasts 16 seconds instead of never ending.
constexpr float kLowestPitch = 1.0f / 16.0f;
constexpr float kHighestPitch = 16.0f;

}  // namespace

AudioSystem& AudioSystem::Start(World& world, AudioSettings settings) {
    return world.AddSystem<AudioSystem>(world, std::move(settings));
}

AudioSystem::AudioSystem(World& world, AudioSettings settings)
    : world_(world), clips_(std::move(settings.clipsRoot)) {
    if (settings.output == AudioOutput::Device) {
        auto device = SdlMixerBackend::Open(settings.voiceCount);
        if (device) {
            output_ = std::move(device).value();
        } else {
            Log::Warning("No sound device (" + device.error() + "); the game plays silently");
        }
    }
    // Reached when silence was asked for and also when the device failed to open, so output_ is
    // set from here on. recorder_ only borrows the object that output_ owns.
    if (!output_) {
        auto silent = std::make_unique<NullAudioBackend>(world.time());
        recorder_ = silent.get();
        output_ = std::move(silent);
    }
    // Listeners that were in the world before this system are collected here; Listen adds the
    // later ones.
    for (AudioListener* listener : world.FindObjectsOfType<AudioListener>()) {
        listeners_.emplace_back(listener);
    }
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::LateFrame() {
    const double elapsed = world_.time().deltaTime();
    std::erase_if(voices_, [&](Voice& voice) {
        AudioSource* source = voice.source.Get();
        voice.head.Advance(elapsed);
        // An ended voice is stopped in the backend too, so its id is given up there in the same
        // step that drops it here.
        if (source == nullptr || voice.head.ended()) {
            output_->Stop(voice.id);
            return true;
        }
        // Source, listener and volume may all have changed since the last frame, so the mix is
        // worked out anew, but it is sent only when it differs. Pitch and loop are not followed:
        // they stay as they were when the voice started.
        const VoiceMix mix = MixOf(*source, voice.volumeScale);
        if (mix != voice.mix) {
            voice.mix = mix;
            output_->SetMix(voice.id, mix);
        }
        return false;
    });
}

void AudioSystem::Prepare(const AudioSource& source) {
    if (source.clip().empty()) return;
    if (const AudioClipLibrary::Loaded& loaded = clips_.Load(source.clip()); !loaded) {
        LoadFailure::Report(world_, loaded.error());
    }
}

// A paused main voice resumes where it was, along with any paused one-shots of the source. A
// running one is cut and started again from the beginning, while one-shots play on.
void AudioSystem::Play(AudioSource& source) {
    if (Voice* playing = MainVoice(source)) {
        if (playing->head.paused()) {
            SetPaused(source, false);
            return;
        }
        // The backend is told first because playing points into voices_ and must not be used after
        // the erase.
        output_->Stop(playing->id);
        std::erase_if(voices_, [playing](const Voice& voice) { return &voice == playing; });
    }
    StartVoice(source, source.clip(), 1.0f, source.loop(), false);
}

// One-shots ignore the source's loop flag and may overlap each other and the main voice, since
// nothing here looks for one already playing.
void AudioSystem::PlayOneShot(AudioSource& source, const std::string& clip, float volumeScale) {
    StartVoice(source, clip, volumeScale, false, true);
}

// Ends the main voice and the one-shots alike.
void AudioSystem::Stop(AudioSource& source) {
    std::erase_if(voices_, [&](const Voice& voice) {
        if (!voice.Of(source)) return false;
        output_->Stop(voice.id);
        return true;
    });
}

void AudioSystem::SetPaused(AudioSource& source, bool paused) {
    for (Voice& voice : voices_) {
        // Voices already in the wanted state are skipped, so the backend hears of each change
        // once.
        if (voice.Of(source) && voice.head.paused() != paused) {
            voice.head.SetPaused(paused);
            output_->SetPaused(voice.id, paused);
        }
    }
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    const Voice* voice = MainVoice(source);
    return voice != nullptr && !voice->head.paused() && !voice->head.ended();
}

double AudioSystem::TimeOf(const AudioSource& source) const {
    const Voice* voice = MainVoice(source);
    return voice != nullptr ? voice->head.position() : 0.0;
}

void AudioSystem::Listen(AudioListener& listener) {
    // Removing the listener first keeps it listed once and moves it to the end, where CurrentEars
    // looks first.
    StopListening(listener);
    listeners_.emplace_back(listener);
}

void AudioSystem::StopListening(AudioListener& listener) {
    std::erase(listeners_, Handle<AudioListener>(listener));
}

void AudioSystem::StartVoice(AudioSource& source, const std::string& clip, float volumeScale,
                             bool loop, bool oneShot) {
    if (clip.empty()) return;
    if (!source.isActiveAndEnabled()) {
        Log::Warning("The audio source on '" + source.gameObject().name() +
                     "' is inactive or disabled and cannot play");
        return;
    }
    const AudioClipLibrary::Loaded& loaded = clips_.Load(clip);
    if (!loaded) {
        LoadFailure::Report(world_, loaded.error());
        return;
    }
    // The backend and the play head get the same clamped pitch, so a 3-second clip at pitch 2 ends
    // after 1.5 seconds of game time.
    const float pitch = std::clamp(source.pitch(), kLowestPitch, kHighestPitch);
    const VoiceMix mix = MixOf(source, volumeScale);
    // The device backend returns 0 when it cannot play the sound, for instance with every channel
    // busy. The voice is kept even so: its head runs to the end, and that backend ignores calls
    // for id 0.
    const VoiceId id = output_->Start({loaded.value(), mix, pitch, loop});
    voices_.push_back({Handle<AudioSource>(source), id,
                       PlayHead(loaded.value()->length(), pitch, loop), volumeScale, oneShot, mix});
}

bool AudioSystem::Voice::Of(const AudioSource& owner) const {
    return source.id() == owner.slotId();
}

AudioSystem::Voice* AudioSystem::MainVoice(const AudioSource& source) {
    return const_cast<Voice*>(std::as_const(*this).MainVoice(source));
}

// Play removes the old main voice before it starts another, so a source has at most one and the
// first match is it. The pointer holds only until voices_ changes.
const AudioSystem::Voice* AudioSystem::MainVoice(const AudioSource& source) const {
    auto found = std::ranges::find_if(
        voices_, [&](const Voice& voice) { return !voice.oneShot && voice.Of(source); });
    return found == voices_.end() ? nullptr : &*found;
}

VoiceMix AudioSystem::MixOf(const AudioSource& source, float volumeScale) const {
    // Muting is volume 0, not a stop, so the head keeps moving and unmuting is heard further into
    // the clip. The product may exceed 1; MixFor clamps it.
    const SoundPlacement placement{
        source.transform().position(), source.mute() ? 0.0f : source.volume() * volumeScale,
        source.spatialBlend(), source.minDistance(), source.maxDistance()};
    return MixFor(placement, CurrentEars());
}

// Searches from the newest listener back and passes over handles that no longer resolve, so when
// the newest is destroyed the one before it hears again.
std::optional<Ears> AudioSystem::CurrentEars() const {
    for (auto listener = listeners_.rbegin(); listener != listeners_.rend(); ++listener) {
        if (const AudioListener* ears = listener->Get()) {
            return Ears{ears->transform().position(), ears->transform().right()};
        }
    }
    return std::nullopt;
}

}  // namespace engine::audio
