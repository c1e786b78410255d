/*
 * Converts between C++ values and JSON values, choosing the conversion by type at compile time.
 * ToValue and ReadInto are the two entry points, and both recurse: vectors and records call them
 * again for each element or field. While reading, the path grows with each step down, so a failure
 * deep inside names its place. A mismatch travels back up as a Result and ends the reading.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/math.h"

namespace engine::json {

namespace detail {

// Matches on the mere presence of the nested type name; what it is an alias for does not matter.
template <class T>
concept NotSerialized = requires {
    typename T::NotSerialized;
};

// std::integral accepts bool too, which has to be excluded so that booleans are not read as
// numbers.
template <class T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool>;

template <class T>
struct IsVector : std::false_type {};
template <class Element, class Allocator>
struct IsVector<std::vector<Element, Allocator>> : std::true_type {};

// It depends on T so that the static_assert using it fails only when an unsupported type is really
// instantiated; a plain false could be rejected as soon as the template is parsed.
template <class T>
inline constexpr bool kUnsupported = false;

// Vectors are written [x, y(, z(, w))]; colours [r, g, b, a] (a may be left out, meaning 1);
// rotations as Euler degrees [x, y, z], the way designers write them.
template <class T>
concept MathVector =
    std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4>;

Result<void> ReadNumbers(const nlohmann::ordered_json& value, float* numbers, std::size_t least,
                         std::size_t most, const std::string& path);
nlohmann::ordered_json WriteNumbers(const float* numbers, std::size_t count);
Result<void> ReadRotation(const nlohmann::ordered_json& value, Quaternion& target,
                          const std::string& path);
nlohmann::ordered_json WriteRotation(const Quaternion& rotation);

std::string MemberPath(const std::string& path, std::string_view name);
std::string ElementPath(const std::string& path, std::size_t index);

// "member '<path>': <reason>", or the bare reason at the top level.
Error Failure(const std::string& path, std::string_view reason);
// "expected <expected>, got <what value is>".
Error Mismatch(const std::string& path, std::string_view expected,
               const nlohmann::ordered_json& value);

// Whole numbers within [lowest, highest]; a number with a fraction is refused, 2.0 is not.
Result<std::int64_t> ReadSigned(const nlohmann::ordered_json& value, const std::string& path,
                                std::int64_t lowest, std::int64_t highest);
Result<std::uint64_t> ReadUnsigned(const nlohmann::ordered_json& value, const std::string& path,
                                   std::uint64_t highest);
Result<float> ReadFloat(const nlohmann::ordered_json& value, const std::string& path);
Result<double> ReadDouble(const nlohmann::ordered_json& value, const std::string& path);

// The double nearest to the float's shortest decimal form, so that the double's own shortest
// form (what the writer prints) is the float's: 0.1f becomes 0.1, not 0.10000000149011612.
double ShortestFloat(float value);

template <WholeNumber T>
Result<void> ReadWholeNumber(const nlohmann::ordered_json& value, T& target,
                             const std::string& path) {
    using Limits = std::numeric_limits<T>;
    // Signed and unsigned types take separate routes because no single 64-bit type holds both
    // ranges: the upper half of uint64 does not fit in int64.
    if constexpr (std::is_signed_v<T>) {
        auto number = ReadSigned(value, path, Limits::min(), Limits::max());
        if (!number) {
            return Error{number.error()};
        }
        // The cast cannot lose anything, as the limits passed above are those of T: for an 8-bit
        // unsigned target the highest accepted number is 255.
        target = static_cast<T>(number.value());
    } else {
        auto number = ReadUnsigned(value, path, Limits::max());
        if (!number) {
            return Error{number.error()};
        }
        target = static_cast<T>(number.value());
    }
    return {};
}

template <class T>
Result<void> ReadFloating(const nlohmann::ordered_json& value, T& target, const std::string& path) {
    // The lambda lets the compiler deduce Result<float> or Result<double>, since only the chosen
    // branch is compiled.
    auto number = [&] {
        if constexpr (std::same_as<T, float>) {
            return ReadFloat(value, path);
        } else {
            return ReadDouble(value, path);
        }
    }();
    if (!number) {
        return Error{number.error()};
    }
    target = number.value();
    return {};
}

template <class Vector>
Result<void> ReadVector(const nlohmann::ordered_json& value, Vector& target,
                        const std::string& path) {
    if (!value.is_array()) {
        return Mismatch(path, "an array", value);
    }
    // Elements are gathered in a new vector and moved over at the end, so a failure leaves the
    // target as it was. The array replaces the old contents; it is not merged with them.
    Vector elements;
    elements.reserve(value.size());
    for (std::size_t index = 0; index < value.size(); ++index) {
        // Reading into a local also works for std::vector<bool>, whose elements cannot be bound to
        // a bool reference.
        typename Vector::value_type element{};
        auto read = ReadInto(value[index], element, ElementPath(path, index));
        if (!read) {
            return read;
        }
        elements.push_back(std::move(element));
    }
    target = std::move(elements);
    return {};
}

template <reflect::Reflected Record>
Result<void> ReadRecord(const nlohmann::ordered_json& value, Record& target,
                        const std::string& path) {
    if (!value.is_object()) {
        return Mismatch(path, "an object", value);
    }
    Result<void> outcome;
    reflect::ForEachField(target, [&]<class Field>(std::string_view name, Field& field) {
        if constexpr (!NotSerialized<Field>) {
            // ForEachField visits the remaining fields even after a failure, so this test skips
            // them and keeps the first error.
            if (!outcome) {
                return;
            }
            const auto member = value.find(std::string(name));
            // Only an absent member is passed over. One that is present but null goes to ReadInto,
            // where a bool or string field, for example, reports a mismatch.
            if (member != value.end()) {
                outcome = ReadInto(*member, field, MemberPath(path, name));
            }
        }
    });
    return outcome;
}

}  // namespace detail

template <class T>
nlohmann::ordered_json ToValue(const T& value) {
    if constexpr (std::same_as<T, bool> || std::same_as<T, double> ||
                  std::same_as<T, std::string> || detail::WholeNumber<T>) {
        return nlohmann::ordered_json(value);
    } else if constexpr (std::same_as<T, float>) {
        // The JSON library stores numbers as double, and a plain widening would print the float's
        // binary error.
        return nlohmann::ordered_json(detail::ShortestFloat(value));
    } else if constexpr (std::is_enum_v<T>) {
        return nlohmann::ordered_json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (detail::MathVector<T>) {
        // The components are read through a pointer to the first, so they must lie next to each
        // other in memory; the same goes for r, g, b and a of Color below.
        return detail::WriteNumbers(&value[0], static_cast<std::size_t>(T::length()));
    } else if constexpr (std::same_as<T, Color>) {
        return detail::WriteNumbers(&value.r, 4);
    } else if constexpr (std::same_as<T, Quaternion>) {
        return detail::WriteRotation(value);
    } else if constexpr (detail::IsVector<T>::value) {
        auto array = nlohmann::ordered_json::array();
        for (const auto& element : value) {
            // The element type is named because std::vector<bool> may yield a proxy object, which
            // then converts to bool instead of being taken as a type of its own.
            array.push_back(ToValue<typename T::value_type>(element));
        }
        return array;
    } else if constexpr (reflect::Reflected<T>) {
        auto object = nlohmann::ordered_json::object();
        reflect::ForEachField(value,
                              [&object]<class Field>(std::string_view name, const Field& field) {
                                  if constexpr (!detail::NotSerialized<Field>) {
                                      // ordered_json appends new keys at the end, which keeps the
                                      // members in declaration order.
                                      object[std::string(name)] = ToValue(field);
                                  }
                              });
        return object;
    } else {
        static_assert(detail::kUnsupported<T>, "the JSON serializer does not support this type");
    }
}

template <class T>
Result<void> ReadInto(const nlohmann::ordered_json& value, T& target, std::string path) {
    if constexpr (std::same_as<T, bool>) {
        if (!value.is_boolean()) {
            return detail::Mismatch(path, "a boolean", value);
        }
        target = value.get<bool>();
        return {};
    } else if constexpr (detail::WholeNumber<T>) {
        return detail::ReadWholeNumber(value, target, path);
    } else if constexpr (std::same_as<T, float> || std::same_as<T, double>) {
        return detail::ReadFloating(value, target, path);
    } else if constexpr (std::is_enum_v<T>) {
        // An enumeration is read as its underlying integer. The range check is that of the
        // integer, so a number without a matching enumerator is accepted if it fits.
        std::underlying_type_t<T> number{};
        auto read = detail::ReadWholeNumber(value, number, path);
        if (read) {
            target = static_cast<T>(number);
        }
        return read;
    } else if constexpr (std::same_as<T, std::string>) {
        if (!value.is_string()) {
            return detail::Mismatch(path, "a string", value);
        }
        target = value.get_ref<const std::string&>();
        return {};
    } else if constexpr (detail::IsVector<T>::value) {
        return detail::ReadVector(value, target, path);
    } else if constexpr (detail::MathVector<T>) {
        const auto count = static_cast<std::size_t>(T::length());
        // The count is both the least and the most, so a Vector3 asks for exactly three numbers.
        return detail::ReadNumbers(value, &target[0], count, count, path);
    } else if constexpr (std::same_as<T, Color>) {
        // Set before reading because a colour of three numbers leaves a alone: [0.2, 0.4, 0.6]
        // read over a colour with a = 0.3 gives a = 1, not the old value.
        target.a = 1;
        return detail::ReadNumbers(value, &target.r, 3, 4, path);
    } else if constexpr (std::same_as<T, Quaternion>) {
        return detail::ReadRotation(value, target, path);
    } else if constexpr (reflect::Reflected<T>) {
        return detail::ReadRecord(value, target, path);
    } else {
        static_assert(detail::kUnsupported<T>, "the JSON serializer does not support this type");
    }
}

}  // namespace engine::json
