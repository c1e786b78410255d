/*
 * Gathers the regular files below a folder, sorts them, and hands each to the decoder its
 * extension selects. The decoded result is dropped at once; only the count or the error text is
 * kept.
 */
#include "app/media_files.h"

#include <algorithm>
#include <vector>

#include "engine/audio/wav_reader.h"
#include "engine/gl/png_file.h"
#include "engine/ui/font.h"

namespace app {

AssetCheck<MediaCounts> CheckMediaFiles(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting keeps the failures in the same order from run to
    // run.
    std::ranges::sort(files);
    AssetCheck<MediaCounts> checked;
    MediaCounts& counts = checked.sound;
    const auto count = [&](const auto& read, int& counted) {
        if (read) {
            ++counted;
        } else {
            checked.failures.push_back(read.error());
        }
    };
    for (const std::filesystem::path& file : files) {
        const std::filesystem::path extension = file.extension();
        // The match is exact and case-sensitive: "a.PNG" is neither counted nor reported.
        if (extension == ".ttf") {
            count(engine::ui::Font::Load(file), counts.fonts);
        } else if (extension == ".wav") {
            count(engine::audio::ReadWavFile(file, file.stem().string()), counts.clips);
        } else if (extension == ".png") {
            count(engine::gl::ReadPng(file), counts.pictures);
        }
    }
    return checked;
}

}  // namespace app
