#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/result.h"

namespace engine::gl {

// A glyph's picture: 8-bit values, top row first, and where its top-left corner lies relative
// to the pen on the baseline (pixels, y down).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<unsigned char> values;
};

// A TrueType file opened for drawing glyphs (laying text out is the UI toolkit's Font).
class TrueTypeFace {
public:
    static Result<std::shared_ptr<const TrueTypeFace>> Load(const std::filesystem::path& file);
    ~TrueTypeFace();
    TrueTypeFace(const TrueTypeFace&) = delete;
    TrueTypeFace& operator=(const TrueTypeFace&) = delete;

    // Pixels per font unit at an em of emPixels.
    float ScaleForEm(float emPixels) const;
    // Coverage from 0 to 255.
    GlyphBitmap Coverage(char32_t codepoint, float scale) const;
    // A signed distance field: 128 on the outline, rising by 128 / padding per pixel inwards.
    GlyphBitmap DistanceField(char32_t codepoint, float scale, int padding) const;

private:
    struct Native;
    TrueTypeFace();
    std::unique_ptr<Native> native_;
};

}  // namespace engine::gl
