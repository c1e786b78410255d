/*
 * Finds the top-level "type" string through parser callbacks instead of a document. Each key
 * records whether it is that member, and the value after it ends the parse, whether it is a string
 * or not. The parse result is ignored because stopping early counts as failure even when the name
 * was found; only the stored string tells.
 */
#include "engine/assets/type_peek.h"

#include <cstddef>

#include <nlohmann/json.hpp>

namespace engine::assets {
namespace {

// Follows the parse far enough to see the top-level members; returning false ends it.
class TypeMemberFinder {
public:
    using Json = nlohmann::json;

    std::optional<std::string> found;

    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(Json::number_integer_t) { return Value(); }
    bool number_unsigned(Json::number_unsigned_t) { return Value(); }
    bool number_float(Json::number_float_t, const Json::string_t&) { return Value(); }
    bool binary(Json::binary_t&) { return Value(); }
    bool string(Json::string_t& text) {
        if (!atType_) return true;
        found = std::move(text);
        return false;
    }
    bool start_object(std::size_t) { return Open(); }
    bool start_array(std::size_t) { return Open(); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(Json::string_t& name) {
        // Depth 1 is the inside of the outermost object. In {"root": {"type": "A"}, "type": "B"}
        // the inner member sits at depth 2 and is passed over, so the answer is "B".
        atType_ = depth_ == 1 && name == "type";
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }

private:
    // The member after "type" is anything but a string: the full parse names the fault.
    bool Value() const { return !atType_; }
    bool Open() {
        ++depth_;
        return Value();
    }
    bool Close() {
        --depth_;
        return true;
    }

    int depth_ = 0;
    bool atType_ = false;
};

}  // namespace

std::optional<std::string> PeekTypeName(std::string_view text) {
    TypeMemberFinder finder;
    // The last argument turns off the strict check for text after the document.
    nlohmann::json::sax_parse(text.begin(), text.end(), &finder,
                              nlohmann::json::input_format_t::json, false);
    return finder.found;
}

}  // namespace engine::assets
