/*
 * Builds the paths and error texts that the JSON readers share, so that a failure names the member
 * it happened at, as in "member 'a.b[2]': expected a number, got a string".
 */
#include <string>

#include "engine/json/json_value.h"

namespace engine::json::detail {

namespace {

std::string_view Describe(const nlohmann::ordered_json& value) {
    using Kind = nlohmann::ordered_json::value_t;
    switch (value.type()) {
        case Kind::null: return "null";
        case Kind::boolean: return "a boolean";
        case Kind::number_integer:
        case Kind::number_unsigned:
        case Kind::number_float: return "a number";
        case Kind::string: return "a string";
        case Kind::array: return "an array";
        case Kind::object: return "an object";
        case Kind::binary:
        case Kind::discarded: break;
    }
    // Binary and discarded values break out of the switch to here.
    return "a binary value";
}

}  // namespace

// An empty path is the root, so a member there gets its bare name, with no leading dot.
std::string MemberPath(const std::string& path, std::string_view name) {
    if (path.empty()) {
        return std::string(name);
    }
    return path + "." + std::string(name);
}

std::string ElementPath(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// A failure at the root has no member to name and is the reason alone.
Error Failure(const std::string& path, std::string_view reason) {
    if (path.empty()) {
        return Error{std::string(reason)};
    }
    return Error{"member '" + path + "': " + std::string(reason)};
}

Error Mismatch(const std::string& path, std::string_view expected,
               const nlohmann::ordered_json& value) {
    return Failure(path,
                   "expected " + std::string(expected) + ", got " + std::string(Describe(value)));
}

}  // namespace engine::json::detail
