#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::audio {

// Decoded sound: 16-bit samples, interleaved when there is more than one channel.
struct AudioClip {
    std::string name;
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;

    int frameCount() const {
        return channels > 0 ? static_cast<int>(samples.size()) / channels : 0;
    }
    // Seconds at normal pitch.
    double length() const {
        return sampleRate > 0 ? static_cast<double>(frameCount()) / sampleRate : 0.0;
    }
};

}  // namespace engine::audio
