/*
 * Loads a TrueType font into memory and answers metric questions through stb_truetype. Load reads
 * the file and hands the bytes to FromBytes, which checks them, parses them and stores the
 * vertical metrics. Glyph and Kerning then fill their caches on demand from const methods, so one
 * font must not be queried from several threads at once without a lock.
 */
#include "engine/ui/font.h"

#include <fstream>
#include <iterator>

#include <stb_truetype.h>

#include "engine/ui/truetype_check.h"

namespace engine::ui {

// stb_truetype keeps a pointer to the bytes instead of copying them, so the two live together and
// the bytes must not change after parsing.
struct Font::Native {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
};

Font::Font() : native_(std::make_unique<Native>()) {}
Font::~Font() = default;

Result<std::shared_ptr<const Font>> Font::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Error{file.string() + ": cannot open the font file"};
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    auto font = FromBytes(std::move(bytes));
    if (!font) return Error{file.string() + ": " + font.error()};
    return font;
}

Result<std::shared_ptr<const Font>> Font::FromBytes(std::vector<unsigned char> bytes) {
    std::shared_ptr<Font> font(new Font());
    font->native_->bytes = std::move(bytes);
    // Comes before stbtt_InitFont because stb_truetype does not range-check the offsets it reads
    // from the file.
    if (auto whole = CheckTrueType(font->native_->bytes); !whole) return Error{whole.error()};
    const unsigned char* data = font->native_->bytes.data();
    if (stbtt_InitFont(&font->native_->info, data, 0) == 0) return Error{"not a TrueType font"};
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font->native_->info, &ascent, &descent, &gap);
    font->ascent_ = float(ascent);
    font->descent_ = float(descent);
    font->lineGap_ = float(gap);
    // This is 1 / unitsPerEm: with 2048 units per em, size 32 scales by 1/64.
    font->emScale_ = stbtt_ScaleForMappingEmToPixels(&font->native_->info, 1.0f);
    return std::shared_ptr<const Font>(std::move(font));
}

float Font::ScaleForSize(float size) const {
    return emScale_ * size;
}

float Font::lineHeight() const {
    // Descent is negative, so subtracting it adds: 1500, -500 and a gap of 48 at 2048 units per em
    // give 1.0.
    return (ascent_ - descent_ + lineGap_) * emScale_;
}

bool Font::HasGlyph(char32_t codepoint) const {
    return stbtt_FindGlyphIndex(&native_->info, int(codepoint)) != 0;
}

const GlyphMetrics& Font::Glyph(char32_t codepoint) const {
    if (auto found = glyphs_.find(codepoint); found != glyphs_.end()) return found->second;
    // A code point the font lacks gets index 0, so its metrics are those of the missing-glyph
    // shape.
    const int index = stbtt_FindGlyphIndex(&native_->info, int(codepoint));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&native_->info, index, &advance, &bearing);
    GlyphMetrics metrics;
    metrics.advance = float(advance);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // A glyph without an outline, such as a space, keeps its advance but has a zero box and no
    // ink.
    if (stbtt_GetGlyphBox(&native_->info, index, &x0, &y0, &x1, &y1) != 0 &&
        !stbtt_IsGlyphEmpty(&native_->info, index)) {
        metrics = {float(advance), float(x0), float(y0), float(x1), float(y1), true};
    }
    // References into an unordered_map survive rehashing, so earlier results stay valid as the
    // cache grows.
    return glyphs_.emplace(codepoint, metrics).first->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
    // The left code point fills the upper 32 bits, so the pairs AV and VA have separate entries.
    const unsigned long long key = (static_cast<unsigned long long>(left) << 32) | right;
    if (auto found = kerning_.find(key); found != kerning_.end()) return found->second;
    const float adjust =
        float(stbtt_GetCodepointKernAdvance(&native_->info, int(left), int(right)));
    kerning_.emplace(key, adjust);
    return adjust;
}

}  // namespace engine::ui
