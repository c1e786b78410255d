/*
 * Gives a test its own directory on disk to fill with generated or deliberately broken WAV files,
 * and deletes it with everything inside when the object goes out of scope.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "wav_bytes.h"

namespace engine::audio::testing {

// A temporary folder of clips, removed with the object.
class ClipFolder {
public:
    ClipFolder() {
        // mkdtemp overwrites the XXXXXX in place with a unique suffix, so it needs a writable
        // string.
        std::string pattern = (std::filesystem::temp_directory_path() / "clips-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~ClipFolder() { std::filesystem::remove_all(path_); }
    // A copy would delete the same directory a second time, possibly while the other object still
    // uses it.
    ClipFolder(const ClipFolder&) = delete;
    ClipFolder& operator=(const ClipFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // name.wav: a mono 22050 Hz clip of the given length.
    void Add(const std::string& name, double seconds) {
        Write(name + ".wav", WavBytes(Ramp(seconds)));
    }
    void Write(const std::string& file, const std::vector<std::byte>& bytes) {
        std::ofstream(path_ / file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path path_;
};

}  // namespace engine::audio::testing
