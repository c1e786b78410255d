#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

// Decodes UTF-8 into code points. A byte that does not start or continue a valid sequence
// (overlong, surrogate, past U+10FFFF, cut short) becomes U+FFFD, so any text can be laid out.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine::ui
