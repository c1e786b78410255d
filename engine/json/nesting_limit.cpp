/*
 * Scans raw text once, before it is parsed, counting open brackets outside strings and stopping at
 * the first one past the limit.
 */
#include "engine/json/nesting_limit.h"

namespace engine::json {

std::optional<std::size_t> FirstTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (escaped) {
                // The character after a backslash is skipped, so \" does not end the string.
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                // 128 open brackets pass; the 129th returns its offset.
                if (++depth > kMaxNesting) return at;
                break;
            case ']':
            case '}': --depth; break;
            default: break;
        }
    }
    return std::nullopt;
}

}  // namespace engine::json
