/*
 * Turns JSON text into a document and a document back into compact text. Parsing checks the
 * nesting depth on the raw text first, then returns the library's exceptions as errors, with a
 * byte position where there is one. Writing keeps a stack of open containers and appends to a
 * single output string, with strings checked as UTF-8 and escaped on the way. Values JSON has no
 * form for are written as null, so writing has no error to return.
 */
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "engine/json/json_value.h"
#include "engine/json/nesting_limit.h"

namespace engine::json {

namespace {

// The parser's message without its "[json.exception...] parse error at line L, column C: "
// prefix: the byte position is reported separately.
std::string_view ParserReason(std::string_view message) {
    const auto column = message.find("column ");
    const auto afterPosition = message.find(": ", column);
    if (column != message.npos && afterPosition != message.npos) {
        return message.substr(afterPosition + 2);
    }
    // Messages without a position lose only the id: "[json.exception.out_of_range.406] number
    // overflow" leaves "number overflow".
    const auto afterId = message.find("] ");
    return afterId == message.npos ? message : message.substr(afterId + 2);
}

// The length of the well-formed UTF-8 sequence starting at text[at], or 0 when it is not one
// (stray continuation bytes, overlong forms, surrogates, code points above U+10FFFF).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    // The lead byte narrows the second byte's range: from A0 after E0 and from 90 after F0 to
    // refuse overlong forms, up to 9F after ED to refuse surrogates, up to 8F after F4 to stay
    // within U+10FFFF.
    unsigned char secondLowest = 0x80;
    unsigned char secondHighest = 0xBF;
    // C0 and C1 are left out: they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        secondLowest = lead == 0xE0 ? 0xA0 : 0x80;
        secondHighest = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondLowest = lead == 0xF0 ? 0x90 : 0x80;
        secondHighest = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length is tested first, so the second byte is not read past the end.
    if (at + length > text.size() || byte(at + 1) < secondLowest || byte(at + 1) > secondHighest) {
        return 0;
    }
    for (std::size_t index = at + 2; index < at + length; ++index) {
        if (byte(index) < 0x80 || byte(index) > 0xBF) {
            return 0;
        }
    }
    return length;
}

// Appends text quoted and escaped. A byte that begins no well-formed sequence becomes U+FFFD and
// only that byte is skipped, so E2 followed by 'A' gives one U+FFFD and then 'A'.
void WriteString(std::string_view text, std::string& out) {
    static constexpr char kHex[] = "0123456789abcdef";
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    out += '"';
    for (std::size_t at = 0; at < text.size();) {
        const auto length = Utf8SequenceLength(text, at);
        if (length == 0) {
            out += kReplacement;
            ++at;
            continue;
        }
        const char c = text[at];
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out.append(text.substr(at, length));
                }
        }
        at += length;
    }
    out += '"';
}

template <class Number>
void WriteNumber(Number number, std::string& out) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, number);
    out.append(text, written.ptr);
}

void WriteScalar(const nlohmann::ordered_json& value, std::string& out) {
    using Kind = nlohmann::ordered_json::value_t;
    switch (value.type()) {
        case Kind::boolean: out += value.get<bool>() ? "true" : "false"; return;
        case Kind::number_integer: WriteNumber(value.get<std::int64_t>(), out); return;
        case Kind::number_unsigned: WriteNumber(value.get<std::uint64_t>(), out); return;
        case Kind::number_float:
            if (std::isfinite(value.get<double>())) {
                WriteNumber(value.get<double>(), out);
                return;
            }
            // Infinity and NaN have no JSON form and end up as null.
            break;
        case Kind::string: WriteString(value.get_ref<const std::string&>(), out); return;
        default: break;
    }
    out += "null";
}

}  // namespace

Result<nlohmann::ordered_json> ParseValue(std::string_view text) {
    if (const auto tooDeep = FirstTooDeep(text)) {
        // tooDeep counts from 0 while the parser's byte counts from 1, so one is added to match.
        return Error{"invalid JSON at byte " + std::to_string(*tooDeep + 1) +
                     ": nested deeper than " + std::to_string(kMaxNesting) + " levels"};
    }
    try {
        return nlohmann::ordered_json::parse(text.data(), text.data() + text.size());
    } catch (const nlohmann::ordered_json::parse_error& error) {
        // parse_error is caught before its base class because it carries a byte position; the base
        // takes the others, such as a number too large for a double.
        return Error{"invalid JSON at byte " + std::to_string(error.byte) + ": " +
                     std::string(ParserReason(error.what()))};
    } catch (const nlohmann::ordered_json::exception& error) {
        return Error{"invalid JSON: " + std::string(ParserReason(error.what()))};
    }
}

// Walks with an explicit stack so that a deeply nested document cannot exhaust the call stack.
std::string WriteValue(const nlohmann::ordered_json& value) {
    struct Open {
        nlohmann::ordered_json::const_iterator next;
        nlohmann::ordered_json::const_iterator end;
        bool isObject;
        bool first;
    };
    std::string out;
    std::vector<Open> open;
    const auto write = [&](const nlohmann::ordered_json& item) {
        if (item.is_object() || item.is_array()) {
            out += item.is_object() ? '{' : '[';
            open.push_back({item.cbegin(), item.cend(), item.is_object(), true});
        } else {
            WriteScalar(item, out);
        }
    };
    // A scalar at the root is written here and leaves the stack empty, so the loop does not run.
    write(value);
    while (!open.empty()) {
        Open& top = open.back();
        if (top.next == top.end) {
            out += top.isObject ? '}' : ']';
            open.pop_back();
            continue;
        }
        if (!top.first) {
            out += ',';
        }
        top.first = false;
        // Advanced before write, which may push onto open and leave top dangling; top must not be
        // used after that call.
        const auto item = top.next++;
        if (top.isObject) {
            WriteString(item.key(), out);
            out += ':';
        }
        write(item.value());
    }
    return out;
}

}  // namespace engine::json
