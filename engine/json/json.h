#pragma once

#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "engine/reflect/reflect.h"

// The engine's JSON serializer. Records list their fields through Reflect (reflect.h) and are
// written as objects with the members in declaration order; ints and floats are numbers (floats
// in their shortest round-trip form), bools are true/false, enumerations their integer value,
// strings strings, std::vector arrays, nested records objects, vectors [x, y, z], colours
// [r, g, b, a] (a optional) and rotations Euler degrees [x, y, z]. A type that declares
// `using NotSerialized = void;` (date-times) is neither written nor read: it keeps its default.
//
// Reading fills the members the text has and leaves the others at their defaults. A text that
// is not JSON, or a member of the wrong kind, fails with a reason that names the member path
// (for example "member 'levels[2].price': expected a number, got a string").
namespace engine::json {

template <class T>
std::string ToJson(const T& value);

template <class T>
Result<T> FromJson(std::string_view text);

// Reads text over an existing value: members absent from the text keep their current values.
template <class T>
Result<void> FromJsonOverwrite(std::string_view text, T& target);

}  // namespace engine::json

#include "engine/json/json_impl.h"
