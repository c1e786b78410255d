#pragma once

#include <string_view>

namespace engine::ui {

// An image's sprite "picture:NAME" is the artwork NAME.png under the assets folder; it carries
// its own colours, unlike the painted white shapes other sprite names stand for.
inline constexpr std::string_view kPicturePrefix = "picture:";

inline bool IsPicture(std::string_view spriteName) {
    return spriteName.starts_with(kPicturePrefix) && spriteName.size() > kPicturePrefix.size();
}

}  // namespace engine::ui
