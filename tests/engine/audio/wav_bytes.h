#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio::testing {

// The header fields of a hand-made WAV file; the defaults describe a good 16-bit mono file.
struct WavLayout {
    std::uint16_t encoding = 1;
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 22050;
    std::uint16_t bitsPerSample = 16;
    std::uint32_t formatSize = 16;
    bool formatFirst = true;
};

inline void PutTag(std::vector<std::byte>& out, std::string_view tag) {
    for (char c : tag) out.push_back(static_cast<std::byte>(c));
}
inline void PutU32(std::vector<std::byte>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
}
inline void PutU16(std::vector<std::byte>& out, std::uint16_t value) {
    out.push_back(static_cast<std::byte>(value & 0xFF));
    out.push_back(static_cast<std::byte>(value >> 8));
}

// A RIFF/WAVE file holding samples (interleaved) under the given header.
inline std::vector<std::byte> WavBytes(const std::vector<std::int16_t>& samples,
                                       WavLayout layout = {}) {
    std::vector<std::byte> format;
    PutU16(format, layout.encoding);
    PutU16(format, layout.channels);
    PutU32(format, layout.sampleRate);
    PutU32(format, layout.sampleRate * layout.channels * layout.bitsPerSample / 8);
    PutU16(format, static_cast<std::uint16_t>(layout.channels * layout.bitsPerSample / 8));
    PutU16(format, layout.bitsPerSample);
    format.resize(layout.formatSize);
    std::vector<std::byte> body;
    PutTag(body, "WAVE");
    auto putFormat = [&] {
        PutTag(body, "fmt ");
        PutU32(body, layout.formatSize);
        body.insert(body.end(), format.begin(), format.end());
    };
    if (layout.formatFirst) putFormat();
    PutTag(body, "LIST");  // a chunk readers must step over
    PutU32(body, 3);
    PutTag(body, "abc");
    body.push_back(std::byte{0});  // the pad byte of the odd-sized chunk
    PutTag(body, "data");
    PutU32(body, static_cast<std::uint32_t>(samples.size() * 2));
    for (std::int16_t sample : samples) PutU16(body, static_cast<std::uint16_t>(sample));
    if (!layout.formatFirst) putFormat();
    std::vector<std::byte> file;
    PutTag(file, "RIFF");
    PutU32(file, static_cast<std::uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// A mono clip of the given length at 22050 Hz: a quiet ramp, so every sample differs.
inline std::vector<std::int16_t> Ramp(double seconds) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * 22050.0));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(i % 2000);
    }
    return samples;
}

}  // namespace engine::audio::testing
