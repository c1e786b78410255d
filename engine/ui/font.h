#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/result.h"

namespace engine::ui {

// One glyph's horizontal metrics and ink box, in font units (y up from the baseline).
struct GlyphMetrics {
    float advance = 0.0f;
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
    bool hasInk = false;
};

// A TrueType font read from its file: vertical metrics, glyph metrics and kerning, which is all
// that laying out text needs. Sizes are em sizes: at size s one font unit is s / unitsPerEm.
// Metrics are looked up once per code point and kept.
class Font {
public:
    static Result<std::shared_ptr<const Font>> Load(const std::filesystem::path& file);
    static Result<std::shared_ptr<const Font>> FromBytes(std::vector<unsigned char> bytes);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    float ScaleForSize(float size) const;
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }  // negative: below the baseline
    float lineGap() const { return lineGap_; }
    // Baseline to baseline at size 1.
    float lineHeight() const;

    const GlyphMetrics& Glyph(char32_t codepoint) const;
    // The adjustment to the advance between two neighbours, in font units.
    float Kerning(char32_t left, char32_t right) const;
    bool HasGlyph(char32_t codepoint) const;

private:
    struct Native;
    Font();

    std::unique_ptr<Native> native_;
    float ascent_ = 0.0f, descent_ = 0.0f, lineGap_ = 0.0f;
    float emScale_ = 0.0f;
    // Caches behind a const face: the font never changes, only what has been looked up.
    mutable std::unordered_map<char32_t, GlyphMetrics> glyphs_;
    mutable std::unordered_map<unsigned long long, float> kerning_;
};

}  // namespace engine::ui
