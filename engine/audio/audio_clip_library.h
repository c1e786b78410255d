#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/result.h"

namespace engine::audio {

// The clips of the game by name: "sfx_jump" is root/sfx_jump.wav. A clip is read once and
// shared. A clip that cannot be read answers with the same failure, naming its file, from then
// on; the player that asked for it reports it.
class AudioClipLibrary {
public:
    explicit AudioClipLibrary(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path FileOf(std::string_view name) const;

    using Loaded = Result<std::shared_ptr<const AudioClip>>;

    const Loaded& Load(std::string_view name);

private:
    std::filesystem::path root_;
    std::map<std::string, Loaded, std::less<>> loaded_;
};

}  // namespace engine::audio
