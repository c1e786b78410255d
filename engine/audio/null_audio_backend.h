#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/time.h"

namespace engine::audio {

enum class VoiceEvent { Play, Pause, Resume, Stop };

// One thing the output was told, stamped with the frame and game time it happened in.
struct VoiceRecord {
    VoiceEvent event;
    VoiceId voice;
    std::string clip;
    float volume;
    float pitch;
    bool loop;
    std::uint64_t frame;
    double time;
};

// The output of headless runs and tests: it plays nothing, and once asked to keep records it
// records everything, so a test can check what would have been heard. A headless run keeps
// none: a run of a hundred levels would hold every sound it made, and grow the list mid-frame.
class NullAudioBackend final : public AudioBackend {
public:
    explicit NullAudioBackend(const Time& time) : time_(time) {}

    std::string_view name() const override { return "null"; }
    VoiceId Start(const VoiceStart& start) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetMix(VoiceId voice, VoiceMix mix) override;

    void KeepRecords() { keepingRecords_ = true; }
    const std::vector<VoiceRecord>& records() const { return records_; }
    std::vector<VoiceRecord> RecordsOf(VoiceEvent event) const;
    void ClearRecords() { records_.clear(); }

    int voiceCount() const { return static_cast<int>(voices_.size()); }
    // The mix a live voice has now; empty once it has stopped.
    std::optional<VoiceMix> MixOf(VoiceId voice) const;

private:
    void Record(VoiceEvent event, VoiceId voice);

    struct Voice {
        VoiceId id;
        VoiceStart start;
    };
    const Voice* Find(VoiceId voice) const;
    Voice* Find(VoiceId voice);

    const Time& time_;
    // The live voices, oldest first: a few at a time, and the room stays for the next ones.
    std::vector<Voice> voices_;
    std::vector<VoiceRecord> records_;
    VoiceId lastVoice_ = 0;
    bool keepingRecords_ = false;
};

}  // namespace engine::audio
