#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/result.h"
#include "engine/gl/icon_painter.h"
#include "engine/gl/pixels.h"
#include "engine/ui/picture_sprite.h"

namespace engine::gl {

// The file a picture sprite (engine/ui/picture_sprite.h) names under the folder, whether or not it
// exists.
std::filesystem::path PictureFile(const std::filesystem::path& folder, std::string_view spriteName);
// The picture's pixels, or why they cannot be had (missing, not a PNG, cut short, empty).
Result<Pixels> ReadPicture(const std::filesystem::path& folder, std::string_view spriteName);

// Pixels for every sprite name. A picture that cannot be read is logged once, as a warning
// naming its file, and drawn as the painter's stand-in so that the screen still shows a slot.
class SpritePictures {
public:
    SpritePictures(std::shared_ptr<const TrueTypeFace> iconFace, std::filesystem::path folder)
        : painter_(std::move(iconFace)), folder_(std::move(folder)) {}

    // What a picture that cannot be read is drawn as.
    static constexpr std::string_view kStandIn = "face:?";

    Pixels Paint(std::string_view spriteName) const;

private:
    IconPainter painter_;
    std::filesystem::path folder_;
};

}  // namespace engine::gl
