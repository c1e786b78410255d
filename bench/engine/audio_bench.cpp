// The audio system's costs: a frame with many spatial voices following a moving listener
// (the silent output, so only our own bookkeeping is measured), and reading a one-second clip.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/wav_reader.h"
#include "engine/core/world.h"

namespace {

constexpr float kFrame = 1.0f / 60;
// Sample frames per second, so Wav(kRate) holds one second: 22050 frames of two bytes, 44100 bytes
// of sound.
constexpr int kRate = 22050;

// Low byte first, as the WAV format wants its numbers: 22050 is 0x5622 and goes out as 22 56 00
// 00.
void PutU32(std::vector<std::byte>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
}
// The closing zero is not written, so a four-letter tag takes exactly four bytes.
void PutText(std::vector<std::byte>& out, const char* text) {
    for (; *text != '\0'; ++text) out.push_back(static_cast<std::byte>(*text));
}

// A mono 16-bit clip of the given frames, as the clip tool writes them.
std::vector<std::byte> Wav(int frames) {
    std::vector<std::byte> out;
    PutText(out, "RIFF");
    // The length of all that follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of
    // the data chunk's header, then the samples. One second gives 36 + 44100 = 44136.
    PutU32(out, 36 + 2 * frames);
    PutText(out, "WAVEfmt ");
    PutU32(out, 16);
    // Two 16-bit fields in one write; the low half comes out first.
    PutU32(out, 1 | (1 << 16));  // PCM, one channel
    PutU32(out, kRate);
    PutU32(out, 2 * kRate);
    PutU32(out, 2 | (16 << 16));  // two bytes a frame, 16 bits a sample
    PutText(out, "data");
    PutU32(out, 2 * frames);
    // The samples are a rising ramp. The mask on the high byte keeps them from going negative, and
    // the ramp would start again from 0 at frame 32768, which a one-second clip does not reach.
    for (int i = 0; i < frames; ++i) {
        out.push_back(static_cast<std::byte>(i & 0xFF));
        out.push_back(static_cast<std::byte>((i >> 8) & 0x7F));
    }
    return out;
}

void BM_FrameWithSpatialVoices(benchmark::State& state) {
    // mkdtemp replaces the X's in place, so it needs a writable string that ends in them. Each run
    // gets a folder of its own.
    std::string pattern = (std::filesystem::temp_directory_path() / "audio-XXXXXX").string();
    const std::filesystem::path folder = mkdtemp(pattern.data());
    const std::vector<std::byte> clip = Wav(kRate);
    std::ofstream(folder / "loop.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(clip.data()),
               static_cast<std::streamsize>(clip.size()));
    {
        // The inner block ends the world before the folder its clips come from is removed.
        engine::World world;
        engine::audio::AudioSystem::Start(world, {.clipsRoot = folder});
        engine::GameObject& ears = world.CreateObject("Camera");
        ears.AddComponent<engine::audio::AudioListener>();
        // Speakers stand in ten columns, each one further along z: number 37 is at x = 7, z = 37.
        // They loop so that a one-second clip cannot run out while frames are being measured.
        for (int i = 0; i < state.range(0); ++i) {
            engine::GameObject& speaker = world.CreateObject("Speaker");
            speaker.transform().SetPosition({static_cast<float>(i % 10), 0, static_cast<float>(i)});
            auto& source = speaker.AddComponent<engine::audio::AudioSource>();
            source.SetClip("loop");
            source.SetLoop(true);
            source.SetSpatialBlend(1.0f);
            source.Play();
        }
        float z = 0;
        for (auto _ : state) {
            // The listener moves every frame, so its distance to the speakers keeps changing.
            ears.transform().SetPosition({0, 0, z += 0.1f});
            world.Step(kFrame);
        }
    }
    std::filesystem::remove_all(folder);
    // An item is one voice for one frame, which lets the runs with 32 and 256 voices be compared
    // per voice.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithSpatialVoices)->Arg(32)->Arg(256);

void BM_ReadOneSecondClip(benchmark::State& state) {
    const std::vector<std::byte> bytes = Wav(kRate);
    for (auto _ : state) {
        auto clip = engine::audio::ReadWav(bytes, "clip");
        benchmark::DoNotOptimize(clip);
    }
    // Counts the whole file, its 44 header bytes included.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadOneSecondClip);

}  // namespace
