/*
 * Paints sprites in code as white shapes with an alpha edge, ready to be tinted. Paint chooses
 * between a panel and an icon by the sprite's name, and both go through Fill, which turns a signed
 * distance function into smooth coverage. An icon then gets its letter on top, if there is a face
 * to draw it with.
 */
#include "engine/gl/icon_painter.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/ui/utf8.h"

namespace engine::gl {
namespace {

enum class Shape { Disc, Ring, Diamond, Square };

// A kind that isn't listed, "face" among them, ends as the square.
Shape ShapeOf(std::string_view kind) {
    if (kind == "symbol") return Shape::Disc;
    if (kind == "outline") return Shape::Ring;
    if (kind == "hat") return Shape::Diamond;
    return Shape::Square;
}

// Signed distance to a box with the given half side, corners rounded by radius. With half 32 and
// radius 24, the point (32, 0) gives 24 - 24 = 0, on the edge; the centre gives -8 - 24 = -32; the
// corner (32, 32) gives about 33.9 - 24 = 9.9, outside.
float RoundedBox(float x, float y, float half, float radius) {
    const float qx = std::abs(x) - half + radius;
    const float qy = std::abs(y) - half + radius;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
           radius;
}

// Signed distance in pixels from the shape's edge (negative inside), centred on the picture.
float Distance(Shape shape, float x, float y, float size) {
    const float r = size * 0.46f;
    switch (shape) {
        case Shape::Disc: return std::hypot(x, y) - r;
        // The band reaches from 0.72 r to r, so the ring's outer edge matches the disc's.
        case Shape::Ring: return std::abs(std::hypot(x, y) - r * 0.86f) - r * 0.14f;
        case Shape::Diamond: {
            // Turns the point by 45 degrees, so a box becomes a diamond. Its rounded tips reach
            // about 1.04 r, or 61 of the 64 pixels from centre to edge at size 128.
            const float u = (x + y) * 0.7071f, v = (x - y) * 0.7071f;
            return RoundedBox(u, v, r * 0.8f, r * 0.22f);
        }
        case Shape::Square: return RoundedBox(x, y, r, r * 0.3f);
    }
    return 0.0f;
}

// Offsets are taken from the pixel's centre, and half the width serves both axes, so the picture
// must be square.
void Fill(Pixels& pixels, const std::function<float(float, float)>& distance) {
    const float half = static_cast<float>(pixels.width) * 0.5f;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const float d =
                distance(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half);
            // The edge fades over one pixel: a centre right on it gets 0.5, one half a pixel
            // inside gets 1.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            // A soft top light, so a flat colour reads as a button rather than a sticker.
            const float shade =
                1.0f - 0.14f * static_cast<float>(y) / static_cast<float>(pixels.height);
            std::uint8_t* p = pixels.at(x, y);
            const auto value = static_cast<std::uint8_t>(255.0f * shade);
            p[0] = p[1] = p[2] = value;
            p[3] = static_cast<std::uint8_t>(255.0f * coverage);
        }
    }
}

}  // namespace

// Any text before the first colon will do, even none: ":A" is an icon, "hat:" is not.
bool IconPainter::IsIcon(std::string_view spriteName) {
    const auto colon = spriteName.find(':');
    return colon != std::string_view::npos && colon + 1 < spriteName.size();
}

Pixels IconPainter::Paint(std::string_view spriteName, int size) const {
    if (!IsIcon(spriteName)) {
        // A panel ignores the size asked for. Its corners of 24 leave 16 of the 64 pixels between
        // them to stretch.
        Pixels panel{kPanelSize, kPanelSize,
                     std::vector<std::uint8_t>(kPanelSize * kPanelSize * 4)};
        const float half = kPanelSize * 0.5f;
        Fill(panel, [&](float x, float y) { return RoundedBox(x, y, half, kPanelRadius); });
        return panel;
    }
    Pixels pixels{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
    const auto colon = spriteName.find(':');
    const Shape shape = ShapeOf(spriteName.substr(0, colon));
    const auto s = static_cast<float>(size);
    Fill(pixels, [&](float x, float y) { return Distance(shape, x, y, s); });
    const std::u32string letter = ui::DecodeUtf8(spriteName.substr(colon + 1));
    // Only the first character is drawn, so "symbol:AB" shows A. The ring is hollow, so its letter
    // can't be darkened into the shape and is added to the alpha instead.
    if (!letter.empty()) DrawLetter(pixels, letter.front(), shape != Shape::Ring);
    return pixels;
}

void IconPainter::DrawLetter(Pixels& pixels, char32_t letter, bool dark) const {
    if (!face_) return;
    const GlyphBitmap glyph = face_->Coverage(letter, face_->ScaleForEm(pixels.height * 0.62f));
    // Centres the glyph's bitmap, not its baseline; a glyph larger than the picture gets a
    // negative offset and is clipped below.
    const int left = (pixels.width - glyph.width) / 2;
    const int top = (pixels.height - glyph.height) / 2;
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const int px = left + x, py = top + y;
            if (px < 0 || py < 0 || px >= pixels.width || py >= pixels.height) continue;
            const float ink = glyph.values[static_cast<std::size_t>(y * glyph.width + x)] / 255.0f;
            std::uint8_t* p = pixels.at(px, py);
            if (dark) {
                // Dark ink on the shape: the tint colours the shape, the letter stays legible.
                for (int c = 0; c < 3; ++c) {
                    // Full ink leaves 22% of the brightness, so 255 becomes 56; alpha stays as it
                    // was.
                    p[c] = static_cast<std::uint8_t>(p[c] * (1.0f - 0.78f * ink));
                }
            } else {
                p[3] = static_cast<std::uint8_t>(std::max(p[3] / 255.0f, ink) * 255.0f);
            }
        }
    }
}

}  // namespace engine::gl
