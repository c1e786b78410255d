/*
 * Packs glyph distance fields into one square texture, in rows from left to right. A glyph is made
 * on its first request, written to a copy in memory and remembered with its place. The texture is
 * only brought up to date when texture() is called, so ask for the glyphs of a text first and for
 * the texture after them. Construction, texture() and destruction need the OpenGL context to be
 * current.
 */
#include "engine/gl/glyph_atlas.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine::gl {

// The scale is read through face_, since the parameter has been moved from by then; the face must
// not be null. The texture's storage starts undefined, and as dirty_ starts true the first
// texture() call fills it with zeros.
GlyphAtlas::GlyphAtlas(std::shared_ptr<const TrueTypeFace> face)
    : face_(std::move(face)),
      scale_(face_->ScaleForEm(kEmPixels)),
      values_(static_cast<std::size_t>(kSize) * kSize, 0) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlyphAtlas::~GlyphAtlas() {
    glDeleteTextures(1, &texture_);
}

const AtlasGlyph& GlyphAtlas::Glyph(char32_t codepoint) {
    if (auto found = glyphs_.find(codepoint); found != glyphs_.end()) return found->second;
    // Blank and unplaced glyphs are stored too, so they are not tried again. The reference stays
    // valid as more glyphs are added.
    return glyphs_.emplace(codepoint, Add(codepoint)).first->second;
}

AtlasGlyph GlyphAtlas::Add(char32_t codepoint) {
    const GlyphBitmap field = face_->DistanceField(codepoint, scale_, kPadding);
    if (field.width == 0 || field.height == 0) return {};
    // One texel is kept free after each glyph so that linear filtering doesn't pick up its
    // neighbour. At pen 1000 a glyph 30 wide needs 1031 of 1024 texels and opens a new row.
    if (penX_ + field.width + 1 > kSize) {
        penX_ = 0;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    // A full atlas draws no new glyphs rather than overwrite the ones on screen.
    if (penY_ + field.height + 1 > kSize || field.width + 1 > kSize) return {};
    for (int y = 0; y < field.height; ++y) {
        std::copy_n(field.values.begin() + static_cast<std::ptrdiff_t>(y) * field.width,
                    field.width,
                    values_.begin() + static_cast<std::ptrdiff_t>(penY_ + y) * kSize + penX_);
    }
    AtlasGlyph glyph;
    constexpr auto size = static_cast<float>(kSize);
    glyph.uvMin = {static_cast<float>(penX_) / size, static_cast<float>(penY_) / size};
    glyph.uvMax = {static_cast<float>(penX_ + field.width) / size,
                   static_cast<float>(penY_ + field.height) / size};
    // Dividing by the scale turns pixels into font units, and the minus signs turn the field's
    // downward y upwards: a top of -30 and a height of 40 span -10 to 30 pixels around the
    // baseline.
    glyph.boxMin = {static_cast<float>(field.left) / scale_,
                    -static_cast<float>(field.top + field.height) / scale_};
    glyph.boxMax = {static_cast<float>(field.left + field.width) / scale_,
                    -static_cast<float>(field.top) / scale_};
    glyph.drawn = true;
    penX_ += field.width + 1;
    rowHeight_ = std::max(rowHeight_, field.height);
    dirty_ = true;
    return glyph;
}

unsigned GlyphAtlas::texture() {
    if (dirty_) {
        glBindTexture(GL_TEXTURE_2D, texture_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSize, kSize, GL_RED, GL_UNSIGNED_BYTE,
                        values_.data());
        dirty_ = false;
    }
    return texture_;
}

}  // namespace engine::gl
