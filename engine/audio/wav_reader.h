#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/result.h"

namespace engine::audio {

// Reads RIFF/WAVE files holding 16-bit PCM in one or two channels. Anything else (another
// encoding, a cut-off file, a chunk that runs past the end) is refused with a reason that names
// the clip, never read past its bytes.
Result<AudioClip> ReadWav(std::span<const std::byte> bytes, std::string name);
Result<AudioClip> ReadWavFile(const std::filesystem::path& file, std::string name);

}  // namespace engine::audio
