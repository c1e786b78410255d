#pragma once

#include <memory>
#include <string_view>

#include "engine/gl/pixels.h"
#include "engine/gl/truetype_face.h"

namespace engine::gl {

// Pictures for the sprite names that have no artwork file. A name "kind:L" is an icon: a
// white shape of its kind ("symbol" a disc, "outline" a ring, "hat" a rounded diamond, "face"
// a rounded square, anything else a rounded square) with the letter L in it, so an image
// tinted with an element's or an item's colour reads at a glance. Any other name is a plain
// rounded panel, drawn sliced so that its corners keep their size.
class IconPainter {
public:
    // Without a face icons have no letter.
    explicit IconPainter(std::shared_ptr<const TrueTypeFace> face) : face_(std::move(face)) {}

    static bool IsIcon(std::string_view spriteName);
    // Pixels of a panel's corner radius in its picture; slicing keeps this many at each edge.
    static constexpr int kPanelSize = 64;
    static constexpr int kPanelRadius = 24;

    Pixels Paint(std::string_view spriteName, int size = 128) const;

private:
    void DrawLetter(Pixels& pixels, char32_t letter, bool dark) const;

    std::shared_ptr<const TrueTypeFace> face_;
};

}  // namespace engine::gl
