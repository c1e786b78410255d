#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/result.h"
#include "engine/reflect/reflect.h"

// The serializer one level down, on already parsed values: for code that holds a JSON document
// and wants to read a record out of part of it (asset files) or build one into it.
//
// Supported types: bool, every integer type, float, double, enumerations (as their integer
// value), std::string, std::vector of any supported type, and Reflected records (objects with
// the members in declaration order). A record member whose type declares
// `using NotSerialized = void;` is neither written nor read.
namespace engine::json {

// Parses text; a failure gives the parser's reason and the byte where it stopped.
Result<nlohmann::ordered_json> ParseValue(std::string_view text);

// Compact text with no spaces; floats in their shortest round-trip form, strings as valid UTF-8
// (a byte that is not UTF-8 is written as U+FFFD), a non-finite number as null.
std::string WriteValue(const nlohmann::ordered_json& value);

template <class T>
nlohmann::ordered_json ToValue(const T& value);

// Fills target from value. Records take the members value has and keep the rest; unknown
// members are ignored. A mismatch fails with "member '<path>': <reason>", where path is the
// given prefix extended by the member names and array indices walked ("levels[2].price").
// Fields read before a failing one keep what was read.
template <class T>
Result<void> ReadInto(const nlohmann::ordered_json& value, T& target, std::string path = {});

}  // namespace engine::json

#include "engine/json/json_value_impl.h"
