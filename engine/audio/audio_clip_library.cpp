/*
 * Reads WAV files on first request and keeps the outcome by name, failures included, so a later
 * request does not touch the file again.
 */
#include "engine/audio/audio_clip_library.h"

#include "engine/audio/wav_reader.h"

namespace engine::audio {

std::filesystem::path AudioClipLibrary::FileOf(std::string_view name) const {
    return root_ / (std::string(name) + ".wav");
}

const AudioClipLibrary::Loaded& AudioClipLibrary::Load(std::string_view name) {
    if (auto found = loaded_.find(name); found != loaded_.end()) return found->second;
    // Remains the outcome for an empty name, which never reaches the file system.
    Loaded loaded = Error{"an audio clip needs a name"};
    if (!name.empty()) {
        Result<AudioClip> read = ReadWavFile(FileOf(name), std::string(name));
        if (read) {
            loaded = std::make_shared<const AudioClip>(std::move(read).value());
        } else {
            loaded = Error{read.error()};
        }
    }
    // Map entries stay in place, so returned references survive later loads.
    return loaded_.emplace(std::string(name), std::move(loaded)).first->second;
}

}  // namespace engine::audio
