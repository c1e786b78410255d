/*
 * Walks the bytes once, reading a sequence length from each lead byte and adding one code point,
 * or one replacement for a bad byte, per pass.
 */
#include "engine/ui/utf8.h"

namespace engine::ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    // Each pass consumes at least one byte and adds one code point, so the byte count is an upper
    // bound.
    decoded.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Stays 0 for a stray continuation byte or a lead of 0xF8 and above, which makes the
        // sequence invalid.
        int length = 0;
        char32_t point = 0;
        char32_t smallest = 0;
        if (lead < 0x80) {
            length = 1;
            point = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            point = lead & 0x1F;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            point = lead & 0x0F;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            point = lead & 0x07;
            smallest = 0x10000;
        }
        // Checked before the loop so that no continuation byte is read past the end.
        bool valid = length > 0 && i + static_cast<size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            valid = IsContinuation(next);
            // E2 82 AC gives 0x2, then 0x82, then 0x20AC.
            point = (point << 6) | (next & 0x3F);
        }
        // C0 AF decodes to 0x2F, below the two-byte minimum of 0x80, so both bytes become
        // replacements.
        valid = valid && point >= smallest && point <= 0x10FFFF &&
                !(point >= 0xD800 && point <= 0xDFFF);
        if (!valid) {
            decoded.push_back(kReplacement);
            ++i;  // resynchronise on the next byte
            continue;
        }
        decoded.push_back(point);
        i += static_cast<size_t>(length);
    }
    return decoded;
}

}  // namespace engine::ui
