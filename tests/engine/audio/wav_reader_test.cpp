/*
 * Feeds the WAV reader files built byte by byte in memory and checks either the decoded clip or
 * the wording of the refusal. Good files cover mono, stereo and the longer format chunk; bad ones
 * are made by truncating a good file or changing one header field. The last test repeats the error
 * checks through files on disk, where the message begins with the path.
 */
#include <gtest/gtest.h>

#include "clip_folder.h"
#include "engine/audio/wav_reader.h"
#include "wav_bytes.h"

namespace engine::audio::testing {
namespace {

TEST(WavReaderTest, ReadsMonoAndStereoSamples) {
    struct Case {
        std::uint16_t channels;
        std::uint32_t rate;
        std::vector<std::int16_t> samples;
        int frames;
    };
    // Samples are interleaved, so the six stereo values make 6 / 2 = 3 frames, and the length is
    // frames over rate, not samples over rate.
    for (const Case& c : {Case{1, 22050, {0, 1000, -1000, 32767, -32768}, 5},
                          Case{2, 44100, {1, -1, 2, -2, 300, -300}, 3}}) {
        Result<AudioClip> clip =
            ReadWav(WavBytes(c.samples, {.channels = c.channels, .sampleRate = c.rate}), "clip");
        ASSERT_TRUE(clip) << clip.error();
        EXPECT_EQ(clip.value().name, "clip");
        EXPECT_EQ(clip.value().channels, c.channels);
        EXPECT_EQ(clip.value().sampleRate, static_cast<int>(c.rate));
        EXPECT_EQ(clip.value().samples, c.samples);
        EXPECT_EQ(clip.value().frameCount(), c.frames);
        EXPECT_DOUBLE_EQ(clip.value().length(), static_cast<double>(c.frames) / c.rate);
    }
}

TEST(WavReaderTest, ExtensibleHeaderWithPcmAndLongFormatChunkIsRead) {
    WavLayout layout{.encoding = 0xFFFE, .formatSize = 40};
    std::vector<std::byte> bytes = WavBytes({5, 6, 7}, layout);
    // The format body starts at byte 20: "RIFF", the file size, "WAVE", "fmt " and the chunk size
    // take 4 bytes each. The rest of the 40-byte body is zero padding, so setting this low byte is
    // enough to make the little-endian sub-format 1.
    bytes[20 + 24] = std::byte{1};  // sub-format PCM, at byte 24 of the format chunk's body
    Result<AudioClip> clip = ReadWav(bytes, "wide");
    ASSERT_TRUE(clip) << clip.error();
    EXPECT_EQ(clip.value().frameCount(), 3);
}

TEST(WavReaderTest, BadFilesAreRefusedWithTheirReason) {
    const std::vector<std::byte> good = WavBytes(Ramp(0.01));
    auto cut = [&](std::size_t size) {
        return std::vector<std::byte>(good.begin(), good.begin() + static_cast<long>(size));
    };
    std::vector<std::byte> garbage(200);
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = std::byte(i * 37 % 251);
    struct Case {
        const char* what;
        std::vector<std::byte> bytes;
        const char* reason;
    };
    // The cuts follow the file layout. The first 12 bytes end just after "WAVE". The format chunk
    // then runs to byte 36, so a cut at 40 leaves the tag of the next chunk without its size.
    // Dropping the last 10 bytes leaves the data chunk shorter than its header claims.
    const Case cases[] = {
        {"empty", {}, "not a RIFF/WAVE file"},
        {"garbage", garbage, "not a RIFF/WAVE file"},
        {"header only", cut(12), "no format chunk"},
        {"cut in the data", cut(good.size() - 10), "cut off"},
        {"cut in a chunk header", cut(40), "no data chunk"},
        {"float samples", WavBytes(Ramp(0.01), {.encoding = 3}), "encoding 3 is not PCM"},
        {"8-bit", WavBytes(Ramp(0.01), {.bitsPerSample = 8}), "8-bit samples"},
        {"three channels", WavBytes(Ramp(0.01), {.channels = 3}), "3 channels"},
        {"no rate", WavBytes(Ramp(0.01), {.sampleRate = 0}), "sample rate 0"},
        {"short format", WavBytes(Ramp(0.01), {.formatSize = 12}), "format chunk is 12 bytes"},
        {"data first", WavBytes(Ramp(0.01), {.formatFirst = false}), "before the format"},
        {"no samples", WavBytes({}), "holds no samples"},
    };
    for (const Case& c : cases) {
        Result<AudioClip> clip = ReadWav(c.bytes, "bad");
        ASSERT_FALSE(clip) << c.what;
        // The clip name passed to ReadWav must appear in the message along with the reason.
        EXPECT_NE(clip.error().find("clip 'bad': "), std::string::npos) << c.what;
        EXPECT_NE(clip.error().find(c.reason), std::string::npos) << c.what << ": " << clip.error();
    }
}

TEST(WavReaderTest, FileErrorsNameTheFile) {
    ClipFolder folder;
    const std::vector<std::byte> good = WavBytes(Ramp(0.1));
    // The data chunk's samples begin at byte 56, so 100 bytes keep the headers whole and only 44
    // bytes of the sound.
    folder.Write("broken.wav", std::vector<std::byte>(good.begin(), good.begin() + 100));
    const std::filesystem::path broken = folder.path() / "broken.wav";
    Result<AudioClip> missing = ReadWavFile(folder.path() / "none.wav", "none");
    Result<AudioClip> unreadable = ReadWavFile(broken, "broken");

    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), (folder.path() / "none.wav").string() + ": cannot be opened");
    ASSERT_FALSE(unreadable);
    // rfind with position 0 can only match at the start, so this checks that the message begins
    // with the path.
    EXPECT_EQ(unreadable.error().rfind(broken.string() + ": ", 0), 0u) << unreadable.error();
    EXPECT_NE(unreadable.error().find("cut off"), std::string::npos) << unreadable.error();
}

}  // namespace
}  // namespace engine::audio::testing
