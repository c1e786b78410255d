/*
 * Breaks text into lines and places each glyph in a box measured from its lower-left corner.
 * LayoutText decodes the UTF-8, then lays out once at the set size or searches the whole sizes for
 * the largest that fits. For one size, LayoutAtSize splits at line feeds, fills lines word by word
 * and cuts words too wide for a line. Breaking works in unscaled font units, so the box width is
 * divided by the scale first, and the results are scaled back.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/font.h"
#include "engine/ui/utf8.h"

namespace engine::ui {
namespace {

constexpr float kSlack = 1e-3f;  // measuring error allowed when a line exactly fills the box

// Font units of advance, kerning against the previous code point (0 at a line's start).
float Advance(const Font& font, char32_t previous, char32_t current) {
    const float kern = previous != 0 ? font.Kerning(previous, current) : 0.0f;
    return kern + font.Glyph(current).advance;
}

float UnitsWidth(const Font& font, std::u32string_view text) {
    float width = 0.0f;
    char32_t previous = 0;
    for (const char32_t c : text) {
        width += Advance(font, previous, c);
        previous = c;
    }
    return width;
}

// A word that is wider than a line on its own is cut where it stops fitting (one code point
// per line at least, so the cutting always ends).
void CutLongWord(const Font& font, std::u32string word, float limit,
                 std::vector<std::u32string>& lines) {
    // With advances of 10, no kerning and a limit of 25, "abcde" becomes "ab", "cd" and "e". The
    // word must not be empty: the caller takes the last piece without checking that there is one.
    while (!word.empty()) {
        size_t take = 1;
        float width = font.Glyph(word[0]).advance;
        while (take < word.size()) {
            const float next = width + Advance(font, word[take - 1], word[take]);
            if (next > limit + kSlack) break;
            width = next;
            ++take;
        }
        if (take == word.size()) {
            lines.push_back(std::move(word));
            return;
        }
        lines.push_back(word.substr(0, take));
        word.erase(0, take);
    }
}

// Greedy filling of one paragraph (no line feeds in it); limit in font units. Spaces where a
// line breaks are dropped; spaces before the first word are kept as an indent.
void BreakParagraph(const Font& font, std::u32string_view paragraph, bool wrap, float limit,
                    std::vector<std::u32string>& lines) {
    if (!wrap) {
        lines.emplace_back(paragraph);
        return;
    }
    const auto fits = [&](std::u32string_view text) {
        return UnitsWidth(font, text) <= limit + kSlack;
    };
    std::u32string line;
    bool started = false;
    const auto startWith = [&](std::u32string_view word) {
        started = true;
        if (fits(word)) {
            line = word;
            return;
        }
        std::vector<std::u32string> pieces;
        CutLongWord(font, std::u32string(word), limit, pieces);
        // The last piece stays open as the current line, so the words after it can still join it.
        line = std::move(pieces.back());
        pieces.pop_back();
        lines.insert(lines.end(), pieces.begin(), pieces.end());
    };
    size_t at = 0;
    while (at < paragraph.size()) {
        // With only spaces left the search finds nothing; the clamp to the paragraph's end then
        // makes the rest a gap and the word empty.
        const size_t wordStart = std::min(paragraph.find_first_not_of(U' ', at), paragraph.size());
        const std::u32string_view gap = paragraph.substr(at, wordStart - at);
        const size_t wordEnd = std::min(paragraph.find(U' ', wordStart), paragraph.size());
        const std::u32string_view word = paragraph.substr(wordStart, wordEnd - wordStart);
        at = wordEnd;
        std::u32string candidate = line;
        candidate += gap;
        candidate += word;
        // With advances of 10 and a limit of 55, "aa bb cc" fills "aa bb" (50) and starts a new
        // line with "cc", dropping the gap between. Trailing spaces come with an empty word and
        // stay on the line even past the limit.
        if (fits(candidate) || word.empty()) {
            line = std::move(candidate);
            started = started || !word.empty();
        } else if (!started) {
            // No word is placed yet, so the line holds at most an indent; it gives way to the word
            // instead of becoming a blank line.
            startWith(word);
        } else {
            lines.push_back(std::move(line));
            startWith(word);
        }
    }
    // Runs for an empty paragraph too, so a blank line in the text keeps its height.
    lines.push_back(std::move(line));
}

std::vector<std::u32string> BreakLines(const Font& font, const std::u32string& text, bool wrap,
                                       float limit) {
    std::vector<std::u32string> lines;
    size_t start = 0;
    // Gives one paragraph more than there are line feeds: "a\n" yields "a" and an empty one, and
    // an empty text yields a single empty line.
    while (true) {
        const size_t feed = text.find(U'\n', start);
        const size_t end = feed == std::u32string::npos ? text.size() : feed;
        BreakParagraph(font, std::u32string_view(text).substr(start, end - start), wrap, limit,
                       lines);
        if (feed == std::u32string::npos) break;
        start = feed + 1;
    }
    return lines;
}

TextLayout LayoutAtSize(const Font& font, const std::u32string& text, const TextSettings& settings,
                        float size, Vector2 box) {
    TextLayout layout;
    layout.fontSize = size;
    const float scale = font.ScaleForSize(size);
    // Leaves the layout without lines and with fits still true.
    if (scale <= 0.0f) return layout;
    const float limit = std::max(0.0f, box.x) / scale;
    const std::vector<std::u32string> lines = BreakLines(font, text, settings.wrap, limit);
    const float lineHeight = font.lineHeight() * size * settings.lineSpacing;
    const float blockHeight = lineHeight * float(lines.size());
    // For a box 100 high and a block of 60 the top lies at 100, 80 or 60 for Top, Middle and
    // Bottom. A block of 120 set to Middle starts at 110 and spills 10 over each end.
    float top = box.y;  // the block's top edge, above the box's bottom
    if (settings.vertical == VerticalAlignment::Middle) top = (box.y + blockHeight) * 0.5f;
    if (settings.vertical == VerticalAlignment::Bottom) top = blockHeight;
    const float ascent = font.ascent() * scale;
    for (size_t i = 0; i < lines.size(); ++i) {
        TextLine line;
        line.text = lines[i];
        line.width = UnitsWidth(font, line.text) * scale;
        line.baseline = top - ascent - lineHeight * float(i);
        line.firstGlyph = static_cast<int>(layout.glyphs.size());
        float pen = 0.0f;
        if (settings.horizontal == HorizontalAlignment::Center) pen = (box.x - line.width) * 0.5f;
        if (settings.horizontal == HorizontalAlignment::Right) pen = box.x - line.width;
        char32_t previous = 0;
        for (const char32_t c : line.text) {
            // Kerning comes before the glyph is placed, as in Advance, so the pen covers exactly
            // line.width.
            if (previous != 0) pen += font.Kerning(previous, c) * scale;
            const GlyphMetrics& glyph = font.Glyph(c);
            // A glyph without ink moves the pen but adds no quad, so firstGlyph and glyphCount
            // index the quads, not the characters of the line.
            if (glyph.hasInk) {
                layout.glyphs.push_back(
                    {c,
                     Rect::FromMinMax({pen + glyph.x0 * scale, line.baseline + glyph.y0 * scale},
                                      {pen + glyph.x1 * scale, line.baseline + glyph.y1 * scale})});
            }
            pen += glyph.advance * scale;
            previous = c;
        }
        line.glyphCount = static_cast<int>(layout.glyphs.size()) - line.firstGlyph;
        layout.size.x = std::max(layout.size.x, line.width);
        layout.lines.push_back(std::move(line));
    }
    layout.size.y = blockHeight;
    layout.fits = layout.size.x <= box.x + kSlack && layout.size.y <= box.y + kSlack;
    return layout;
}

}  // namespace

float MeasureWidth(const Font& font, std::u32string_view text, float size) {
    return UnitsWidth(font, text) * font.ScaleForSize(size);
}

TextLayout LayoutText(const Font& font, std::string_view utf8, const TextSettings& settings,
                      Vector2 box) {
    const std::u32string text = DecodeUtf8(utf8);
    if (!settings.bestFit) return LayoutAtSize(font, text, settings, settings.fontSize, box);
    // Greedy breaking never needs more lines at a smaller size, so the largest size that fits
    // is found by halving the range of whole sizes.
    int low = static_cast<int>(std::ceil(std::max(1.0f, settings.minSize)));
    // Limits round inwards: 10.5 and 20.7 search 11 to 20. A maximum below the minimum leaves just
    // the minimum.
    int high = static_cast<int>(std::floor(std::max(settings.maxSize, float(low))));
    TextLayout best = LayoutAtSize(font, text, settings, float(low), box);
    // Not even the smallest size fits, so the text is returned at that size, overflowing.
    if (!best.fits) return best;
    while (low < high) {
        // Rounds up so that middle lies above low; with 20 and 21 left, rounding down would try 20
        // again and never end. If 23 is the largest fit in 10 to 40, the sizes tried are 25, 17,
        // 21, 23 and 24.
        const int middle = low + (high - low + 1) / 2;
        TextLayout tried = LayoutAtSize(font, text, settings, float(middle), box);
        if (tried.fits) {
            // best is the layout at low throughout, so nothing needs laying out again at the end.
            low = middle;
            best = std::move(tried);
        } else {
            high = middle - 1;
        }
    }
    return best;
}

}  // namespace engine::ui
