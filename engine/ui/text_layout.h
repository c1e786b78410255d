#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/ui/rect.h"

namespace engine::ui {

class Font;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextSettings {
    float fontSize = 40.0f;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    // Breaks lines at spaces (inside a word that is longer than a line) to fit the width;
    // without it only line feeds break lines.
    bool wrap = true;
    // Takes the largest whole size between minSize and maxSize at which the text fits the box.
    bool bestFit = false;
    float minSize = 10.0f;
    float maxSize = 40.0f;
    // Baseline distance as a multiple of the font's own.
    float lineSpacing = 1.0f;
};

// Where one glyph's ink goes, relative to the box's lower-left corner.
struct GlyphQuad {
    char32_t codepoint = 0;
    Rect rect;
};

struct TextLine {
    std::u32string text;  // without the spaces at a break
    float width = 0.0f;
    float baseline = 0.0f;  // above the box's bottom edge
    int firstGlyph = 0;
    int glyphCount = 0;
};

// A text laid out in a box. Computed from the font file alone, so a window, a headless run and
// a test get the same lines, sizes and quads.
struct TextLayout {
    float fontSize = 0.0f;
    std::vector<TextLine> lines;
    std::vector<GlyphQuad> glyphs;
    // The widest line and the height of all lines.
    Vector2 size{0.0f};
    bool fits = true;
};

TextLayout LayoutText(const Font& font, std::string_view utf8, const TextSettings& settings,
                      Vector2 box);

// The advance width of one line of text at a size, kerning included.
float MeasureWidth(const Font& font, std::u32string_view text, float size);

}  // namespace engine::ui
