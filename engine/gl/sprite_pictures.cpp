/*
 * Turns a sprite name into pixels, reading picture names from PNG files in a folder and leaving
 * other names, and pictures that fail to load, to the icon painter.
 */
#include "engine/gl/sprite_pictures.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/gl/png_file.h"

namespace engine::gl {

std::filesystem::path PictureFile(const std::filesystem::path& folder,
                                  std::string_view spriteName) {
    // The prefix is cut by length without being checked; the minimum keeps a shorter name from
    // being cut past its end, which is undefined.
    spriteName.remove_prefix(std::min(spriteName.size(), ui::kPicturePrefix.size()));
    return folder / (std::string(spriteName) + ".png");
}

Result<Pixels> ReadPicture(const std::filesystem::path& folder, std::string_view spriteName) {
    if (!ui::IsPicture(spriteName))
        return Error{"'" + std::string(spriteName) + "' names no picture"};
    const std::filesystem::path file = PictureFile(folder, spriteName);
    // With an error code the check does not throw, so a path that cannot be examined is reported
    // as missing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return Error{file.string() + " is missing"};
    }
    auto read = ReadPng(file);
    if (!read) return Error{read.error()};
    if (read.value().width <= 0 || read.value().height <= 0) {
        return Error{file.string() + " holds an empty picture"};
    }
    return read;
}

// Nothing is remembered here, so each call for a bad picture warns again; TextureLibrary::Sprite
// keeps the result per name.
Pixels SpritePictures::Paint(std::string_view spriteName) const {
    if (!ui::IsPicture(spriteName)) return painter_.Paint(spriteName);
    auto read = ReadPicture(folder_, spriteName);
    if (read) return std::move(read).value();
    Log::Warning(read.error() + "; drawn as the rounded square marked '?' instead");
    return painter_.Paint(kStandIn);
}

}  // namespace engine::gl
