/*
 * Keeps a list of live voices in place of a sound device and, when asked, a log of what happened
 * to them. Record copies its details from the live voice, so a voice must be in the list at the
 * moment an event is logged. Calls for voices that are not live do nothing.
 */
#include "engine/audio/null_audio_backend.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine::audio {

VoiceId NullAudioBackend::Start(const VoiceStart& start) {
    // Ids start at 1, which leaves 0 free to mean no voice.
    const VoiceId voice = ++lastVoice_;
    voices_.push_back({voice, start});
    Record(VoiceEvent::Play, voice);
    return voice;
}

void NullAudioBackend::Stop(VoiceId voice) {
    if (Find(voice) == nullptr) return;
    // Logged before the erase, because Record looks the voice up.
    Record(VoiceEvent::Stop, voice);
    std::erase_if(voices_, [voice](const Voice& live) { return live.id == voice; });
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (Find(voice) != nullptr) Record(paused ? VoiceEvent::Pause : VoiceEvent::Resume, voice);
}

void NullAudioBackend::SetMix(VoiceId voice, VoiceMix mix) {
    // Changes of mix are not logged, but later records show them: a voice started at volume 1 and
    // lowered to 0.5 has 0.5 in its Stop record.
    if (Voice* found = Find(voice)) found->start.mix = mix;
}

std::vector<VoiceRecord> NullAudioBackend::RecordsOf(VoiceEvent event) const {
    std::vector<VoiceRecord> found;
    std::ranges::copy_if(records_, std::back_inserter(found),
                         [event](const VoiceRecord& record) { return record.event == event; });
    return found;
}

std::optional<VoiceMix> NullAudioBackend::MixOf(VoiceId voice) const {
    if (const Voice* found = Find(voice)) return found->start.mix;
    return std::nullopt;
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
    const auto found =
        std::ranges::find_if(voices_, [voice](const Voice& live) { return live.id == voice; });
    return found == voices_.end() ? nullptr : &*found;
}

NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) {
    return const_cast<Voice*>(std::as_const(*this).Find(voice));
}

void NullAudioBackend::Record(VoiceEvent event, VoiceId voice) {
    if (!keepingRecords_) return;
    // Find's result is used unchecked, so callers must pass a live voice.
    const VoiceStart& start = Find(voice)->start;
    records_.push_back({event, voice, start.clip ? start.clip->name : std::string(),
                        start.mix.volume, start.pitch, start.loop, time_.frameCount(),
                        time_.time()});
}

}  // namespace engine::audio
