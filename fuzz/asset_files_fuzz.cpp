// One asset file of any content beside the shipped assets, loaded with every game type known;
// the first byte picks what the rest is: an asset file (JSON), a sound clip (WAV) or a font.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_asset_types.h"
#include "engine/assets/asset_database.h"
#include "engine/audio/wav_reader.h"
#include "engine/core/log.h"
#include "engine/gl/truetype_face.h"
#include "engine/ui/font.h"

namespace {

// A folder whose members lead to the shipped asset folders, so the fuzzed file can name them.
const std::filesystem::path& Root() {
    static const std::filesystem::path root = [] {
        const std::filesystem::path made = std::filesystem::temp_directory_path() /
                                           ("asset-files-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(made);
        for (const auto& entry : std::filesystem::directory_iterator(FUZZ_ASSETS_DIR)) {
            std::error_code exists;
            std::filesystem::create_symlink(entry.path(), made / entry.path().filename(), exists);
        }
        return made;
    }();
    return root;
}

void LoadAsset(std::span<const std::uint8_t> bytes) {
    {
        std::ofstream out(Root() / "fuzzed.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    engine::assets::AssetDatabase database({.root = Root()});
    app::RegisterGameAssetTypes(database);
    (void)database.Validate("fuzzed");
}

// The first letters name the glyphs of the small seed fonts one by one.
constexpr std::u32string_view kCodepoints = U"ABCDEFGHIJVg0 \u00e9\u20ac";
constexpr int kFieldPadding = 4;

// As text is laid out, then as its glyphs are drawn, in coverage and as distance fields.
void ReadFont(std::span<const std::uint8_t> bytes) {
    auto font = engine::ui::Font::FromBytes({bytes.begin(), bytes.end()});
    if (!font) return;
    for (char32_t codepoint : kCodepoints) {
        (void)font.value()->Glyph(codepoint);
        (void)font.value()->Kerning(codepoint, U'A');
        (void)font.value()->Kerning(U'A', codepoint);
        (void)font.value()->HasGlyph(codepoint);
    }
    const std::filesystem::path file = Root() / "fuzzed.ttf";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    auto face = engine::gl::TrueTypeFace::Load(file);
    if (!face) return;
    const float scale = face.value()->ScaleForEm(16.0f);
    for (char32_t codepoint : kCodepoints) {
        (void)face.value()->Coverage(codepoint, scale);
        (void)face.value()->DistanceField(codepoint, scale, kFieldPadding);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    (void)Root();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0: LoadAsset(rest); break;
        case 1: (void)engine::audio::ReadWav(std::as_bytes(rest), "fuzzed"); break;
        default: ReadFont(rest); break;
    }
    return 0;
}
