/*
 * Opens a font file through stb_truetype and turns its outlines into glyph pictures. Load is the
 * sole way to get a face: it reads the file, checks it and hands out a shared, read-only object.
 * Both drawing methods then rasterize from that state and pass stb's buffer to Take, which copies
 * and frees it.
 */
#include "engine/gl/truetype_face.h"

#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>

#include "engine/ui/truetype_check.h"

namespace engine::gl {

struct TrueTypeFace::Native {
    // info points into bytes instead of copying them, so bytes must not change or move once
    // stbtt_InitFont has run.
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
};

TrueTypeFace::TrueTypeFace() : native_(std::make_unique<Native>()) {}
TrueTypeFace::~TrueTypeFace() = default;

Result<std::shared_ptr<const TrueTypeFace>> TrueTypeFace::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Error{"cannot read the font file " + file.string()};
    std::shared_ptr<TrueTypeFace> face(new TrueTypeFace());
    face->native_->bytes.assign(std::istreambuf_iterator<char>(in), {});
    // This check comes first because stb_truetype follows the file's offsets without range checks.
    if (auto whole = ui::CheckTrueType(face->native_->bytes); !whole) {
        return Error{file.string() + ": " + whole.error()};
    }
    if (stbtt_InitFont(&face->native_->info, face->native_->bytes.data(), 0) == 0) {
        return Error{file.string() + ": not a TrueType font"};
    }
    return std::shared_ptr<const TrueTypeFace>(std::move(face));
}

float TrueTypeFace::ScaleForEm(float emPixels) const {
    return stbtt_ScaleForMappingEmToPixels(&native_->info, emPixels);
}

namespace {
GlyphBitmap Take(unsigned char* data, int width, int height, int left, int top) {
    GlyphBitmap bitmap{width, height, left, top, {}};
    // A blank glyph such as a space yields no data, which leaves values empty.
    if (data != nullptr) {
        bitmap.values.assign(data, data + static_cast<std::ptrdiff_t>(width) * height);
        stbtt_FreeBitmap(data, nullptr);
    }
    return bitmap;
}
}  // namespace

GlyphBitmap TrueTypeFace::Coverage(char32_t codepoint, float scale) const {
    int width = 0, height = 0, left = 0, top = 0;
    unsigned char* data = stbtt_GetCodepointBitmap(
        &native_->info, scale, scale, static_cast<int>(codepoint), &width, &height, &left, &top);
    return Take(data, width, height, left, top);
}

GlyphBitmap TrueTypeFace::DistanceField(char32_t codepoint, float scale, int padding) const {
    int width = 0, height = 0, left = 0, top = 0;
    // With padding 8 a pixel is worth 128 / 8 = 16, so the field falls from 128 to 0 eight pixels
    // outside the outline.
    unsigned char* data =
        stbtt_GetCodepointSDF(&native_->info, scale, static_cast<int>(codepoint), padding, 128,
                              128.0f / static_cast<float>(padding), &width, &height, &left, &top);
    return Take(data, width, height, left, top);
}

}  // namespace engine::gl
