#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/gl/truetype_face.h"
#include "engine/math/math.h"

namespace engine::gl {

// Where a glyph's distance field lies in the atlas, and the box it covers in font units
// around the pen (y up from the baseline), padding included.
struct AtlasGlyph {
    Vector2 uvMin{0.0f};
    Vector2 uvMax{0.0f};
    Vector2 boxMin{0.0f};
    Vector2 boxMax{0.0f};
    bool drawn = false;  // false for blanks and for glyphs that did not fit
};

// The glyphs of one font as signed distance fields in one texture, added as texts ask for
// them. Distance fields stay sharp at every size the canvas scales a label to.
class GlyphAtlas {
public:
    static constexpr int kSize = 1024;
    static constexpr float kEmPixels = 40.0f;
    static constexpr int kPadding = 5;

    explicit GlyphAtlas(std::shared_ptr<const TrueTypeFace> face);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    const AtlasGlyph& Glyph(char32_t codepoint);
    // The texture, with every glyph asked for so far.
    unsigned texture();

private:
    AtlasGlyph Add(char32_t codepoint);

    std::shared_ptr<const TrueTypeFace> face_;
    float scale_;
    std::unordered_map<char32_t, AtlasGlyph> glyphs_;
    std::vector<unsigned char> values_;
    int penX_ = 0, penY_ = 0, rowHeight_ = 0;
    unsigned texture_ = 0;
    bool dirty_ = true;
};

}  // namespace engine::gl
