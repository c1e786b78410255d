/*
 * Saves and loads Pixels as image files through stb, four bytes a pixel with the top row first,
 * and reports failures as Error values.
 */
#include "engine/gl/png_file.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace engine::gl {

Result<void> WritePng(const std::filesystem::path& file, const Pixels& pixels) {
    if (pixels.width <= 0 || pixels.height <= 0) return Error{"an empty picture has no PNG"};
    if (file.has_parent_path()) {
        // The error code keeps create_directories from throwing on a file system error; a folder
        // that could not be made shows up as the failed write below.
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    if (stbi_write_png(file.string().c_str(), pixels.width, pixels.height, 4, pixels.rgba.data(),
                       pixels.width * 4) == 0) {
        return Error{"cannot write " + file.string()};
    }
    return {};
}

Result<Pixels> ReadPng(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    unsigned char* data = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    if (data == nullptr)
        return Error{"cannot read " + file.string() + ": " + stbi_failure_reason()};
    // The bytes are copied into the vector before stb's buffer is freed.
    Pixels pixels{width, height, {data, data + static_cast<std::ptrdiff_t>(width) * height * 4}};
    stbi_image_free(data);
    return pixels;
}

}  // namespace engine::gl
