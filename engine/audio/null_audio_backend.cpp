#include "engine/audio/null_audio_backend.h"

#include <algorithm>
#include <iterator>

namespace engine::audio {

VoiceId NullAudioBackend::Start(const VoiceStart& start) {
    const VoiceId voice = ++lastVoice_;
    voices_.emplace(voice, start);
    Record(VoiceEvent::Play, voice);
    return voice;
}

void NullAudioBackend::Stop(VoiceId voice) {
    if (!voices_.contains(voice)) return;
    Record(VoiceEvent::Stop, voice);
    voices_.erase(voice);
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (voices_.contains(voice)) Record(paused ? VoiceEvent::Pause : VoiceEvent::Resume, voice);
}

void NullAudioBackend::SetMix(VoiceId voice, VoiceMix mix) {
    if (auto found = voices_.find(voice); found != voices_.end()) found->second.mix = mix;
}

std::vector<VoiceRecord> NullAudioBackend::RecordsOf(VoiceEvent event) const {
    std::vector<VoiceRecord> found;
    std::ranges::copy_if(records_, std::back_inserter(found),
                         [event](const VoiceRecord& record) { return record.event == event; });
    return found;
}

std::optional<VoiceMix> NullAudioBackend::MixOf(VoiceId voice) const {
    if (auto found = voices_.find(voice); found != voices_.end()) return found->second.mix;
    return std::nullopt;
}

void NullAudioBackend::Record(VoiceEvent event, VoiceId voice) {
    const VoiceStart& start = voices_.at(voice);
    records_.push_back({event, voice, start.clip ? start.clip->name : std::string(),
                        start.mix.volume, start.pitch, start.loop, time_.frameCount(),
                        time_.time()});
}

}  // namespace engine::audio
