/*
 * Reads 16-bit PCM WAV data, mono or stereo, into an AudioClip. Both entry points pass the bytes
 * to Parse, which checks the RIFF header and then walks the chunks in file order. ReadFormat
 * checks a format chunk, whose result is held until the first data chunk is decoded and ends the
 * walk. Failures come back as an Error with the reason, and the entry points put the clip name or
 * file path in front of it.
 */
#include "engine/audio/wav_reader.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::audio {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::uint32_t kHighestSampleRate = 192000;

// A bounded view of the file: every read checks that the bytes are there.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::byte> bytes) : bytes_(bytes) {}

    // Relies on at_ never passing the end, or the unsigned subtraction would wrap to a huge count.
    std::size_t remaining() const { return bytes_.size() - at_; }
    std::size_t offset() const { return at_; }

    bool Tag(std::string_view& tag) {
        if (remaining() < 4) return false;
        // The tag is a view into the file's bytes, not a copy, so it lasts only as long as they
        // do.
        tag = std::string_view(reinterpret_cast<const char*>(bytes_.data() + at_), 4);
        at_ += 4;
        return true;
    }
    std::optional<std::uint32_t> U32() {
        if (remaining() < 4) return std::nullopt;
        std::uint32_t value = 0;
        // The lowest byte comes first in the file, so the loop starts from the last: 44 AC 00 00
        // in hex gives 0xAC44, which is 44100.
        for (int i = 3; i >= 0; --i) value = (value << 8) | Byte(at_ + static_cast<std::size_t>(i));
        at_ += 4;
        return value;
    }
    // Reads at a fixed offset without moving the position or checking bounds; ReadFormat checks
    // the chunk's size before each use.
    std::uint16_t U16At(std::size_t offset) const {
        return static_cast<std::uint16_t>(Byte(offset) | (Byte(offset + 1) << 8));
    }
    // The caller must make sure that count bytes remain, as Parse does before it takes a chunk.
    std::span<const std::byte> Take(std::size_t count) {
        std::span<const std::byte> taken = bytes_.subspan(at_, count);
        at_ += count;
        return taken;
    }
    void Skip(std::size_t count) { at_ += count < remaining() ? count : remaining(); }

private:
    std::uint32_t Byte(std::size_t offset) const {
        return std::to_integer<std::uint32_t>(bytes_[offset]);
    }

    std::span<const std::byte> bytes_;
    std::size_t at_ = 0;
};

struct Format {
    int channels = 0;
    int sampleRate = 0;
};

Result<Format> ReadFormat(std::span<const std::byte> chunk) {
    // The last fixed field read below takes up bytes 14 and 15, so 16 bytes cover them all.
    if (chunk.size() < 16) {
        return Error{"format chunk is " + std::to_string(chunk.size()) + " bytes, needs 16"};
    }
    ByteReader fmt(chunk);
    std::uint16_t encoding = fmt.U16At(0);
    const std::uint16_t channels = fmt.U16At(2);
    // Steps over encoding and channels to the sample rate at byte 4.
    fmt.Skip(4);
    const std::uint32_t sampleRate = fmt.U32().value_or(0);
    const std::uint16_t blockAlign = fmt.U16At(12);
    const std::uint16_t bitsPerSample = fmt.U16At(14);
    // Bytes 24 and 25 are read, hence 26. A shorter extensible chunk keeps its encoding of 65534
    // and is refused as not PCM.
    if (encoding == kFormatExtensible && chunk.size() >= 26) {
        encoding = fmt.U16At(24);  // the first two bytes of the sub-format GUID
    }
    if (encoding != kFormatPcm) {
        return Error{"encoding " + std::to_string(encoding) + " is not PCM"};
    }
    if (bitsPerSample != 16) {
        return Error{std::to_string(bitsPerSample) + "-bit samples, only 16-bit are read"};
    }
    if (channels != 1 && channels != 2) {
        return Error{std::to_string(channels) + " channels, only mono and stereo are read"};
    }
    if (sampleRate == 0 || sampleRate > kHighestSampleRate) {
        return Error{"sample rate " + std::to_string(sampleRate) + " is out of range"};
    }
    // A frame is two bytes per channel, so stereo must say 4. Parse and DecodeSamples count on
    // this layout.
    if (blockAlign != channels * 2) {
        return Error{"block size " + std::to_string(blockAlign) + " does not fit " +
                     std::to_string(channels) + " channels of 16 bits"};
    }
    return Format{channels, static_cast<int>(sampleRate)};
}

std::vector<std::int16_t> DecodeSamples(std::span<const std::byte> data) {
    std::vector<std::int16_t> samples(data.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto low = std::to_integer<std::uint16_t>(data[2 * i]);
        const auto high = std::to_integer<std::uint16_t>(data[2 * i + 1]);
        // The cast to a signed type restores negative samples: bytes FE FF make 0xFFFE, which is
        // -2.
        samples[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
    }
    return samples;
}

Result<AudioClip> Parse(std::span<const std::byte> bytes, std::string name) {
    ByteReader reader(bytes);
    std::string_view riff;
    std::string_view wave;
    // Each call moves the reader on, so the order of these tests is the layout of the header. The
    // RIFF size has to be there, but its value is not used.
    if (!reader.Tag(riff) || riff != "RIFF" || !reader.U32() || !reader.Tag(wave) ||
        wave != "WAVE") {
        return Error{"not a RIFF/WAVE file"};
    }
    std::optional<Format> format;
    // A chunk header is 8 bytes, so the tag and size reads below cannot fail. Fewer bytes left
    // over at the end are ignored.
    while (reader.remaining() >= 8) {
        std::string_view tag;
        reader.Tag(tag);
        const std::uint32_t size = *reader.U32();
        // Must come before Take, which does not check. The message subtracts 8 to name the byte
        // where the chunk's header starts.
        if (size > reader.remaining()) {
            return Error{"chunk '" + std::string(tag) + "' at byte " +
                         std::to_string(reader.offset() - 8) + " claims " + std::to_string(size) +
                         " bytes but only " + std::to_string(reader.remaining()) +
                         " remain (the file is cut off)"};
        }
        std::span<const std::byte> chunk = reader.Take(size);
        reader.Skip(size % 2);  // chunks are padded to an even length
        if (tag == "fmt ") {
            Result<Format> read = ReadFormat(chunk);
            if (!read) return Error{read.error()};
            // If there are several format chunks, the last one before the data counts. Chunks with
            // other tags are passed over.
            format = read.value();
        } else if (tag == "data") {
            if (!format) return Error{"the data chunk comes before the format chunk"};
            const std::size_t frameBytes = static_cast<std::size_t>(format->channels) * 2;
            if (chunk.size() < frameBytes) return Error{"the data chunk holds no samples"};
            AudioClip clip;
            clip.name = std::move(name);
            clip.sampleRate = format->sampleRate;
            clip.channels = format->channels;
            // A partial frame at the end is cut off: 10 bytes of stereo data keep 8, which is two
            // frames or four samples.
            clip.samples = DecodeSamples(chunk.first(chunk.size() - chunk.size() % frameBytes));
            return clip;
        }
    }
    return Error{format ? "no data chunk" : "no format chunk"};
}

}  // namespace

Result<AudioClip> ReadWav(std::span<const std::byte> bytes, std::string name) {
    // Copied because name is moved into Parse and the error message still needs it.
    std::string label = name;
    Result<AudioClip> clip = Parse(bytes, std::move(name));
    if (!clip) return Error{"clip '" + label + "': " + clip.error()};
    return clip;
}

Result<AudioClip> ReadWavFile(const std::filesystem::path& file, std::string name) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Error{file.string() + ": cannot be opened"};
    // The extra parentheses around the first argument stop this from being read as a function
    // declaration.
    std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return Error{file.string() + ": cannot be read"};
    // The samples are decoded into the clip's own vector, so raw may go away when this returns.
    Result<AudioClip> clip = Parse(std::as_bytes(std::span(raw)), std::move(name));
    if (!clip) return Error{file.string() + ": " + clip.error()};
    return clip;
}

}  // namespace engine::audio
