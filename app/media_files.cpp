#include "app/media_files.h"

#include <algorithm>
#include <vector>

#include "engine/audio/wav_reader.h"
#include "engine/gl/png_file.h"
#include "engine/ui/font.h"

namespace app {

engine::Result<MediaCounts> CheckMediaFiles(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    MediaCounts counts;
    for (const std::filesystem::path& file : files) {
        const std::filesystem::path extension = file.extension();
        if (extension == ".ttf") {
            if (auto font = engine::ui::Font::Load(file); !font) return engine::Error{font.error()};
            ++counts.fonts;
        } else if (extension == ".wav") {
            auto clip = engine::audio::ReadWavFile(file, file.stem().string());
            if (!clip) return engine::Error{clip.error()};
            ++counts.clips;
        } else if (extension == ".png") {
            if (auto picture = engine::gl::ReadPng(file); !picture) {
                return engine::Error{picture.error()};
            }
            ++counts.pictures;
        }
    }
    return counts;
}

}  // namespace app
