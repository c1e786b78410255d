/*
 * Turns JSON numbers into C++ integers and floats, and floats back into doubles that print short.
 * The integer readers branch on how the parser stored the number (unsigned, signed or floating)
 * and compare it with the caller's bounds. Failures come back as errors that carry the member's
 * path.
 */
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/json/json_value.h"

namespace engine::json::detail {

namespace {

template <class Number>
std::string NumberText(Number number) {
    // Enough for the longest shortest-form double, 24 characters, and for a 64-bit integer, 20.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, number);
    return std::string(text, written.ptr);
}

template <class Number>
Error OutOfRange(const std::string& path, Number lowest, Number highest, std::string got) {
    return Failure(path, "expected an integer from " + NumberText(lowest) + " to " +
                             NumberText(highest) + ", got " + got);
}

Error Fraction(const std::string& path, double number) {
    return Failure(path, "expected an integer, got " + NumberText(number));
}

// The finite test is needed because trunc(infinity) equals infinity and would pass as whole.
bool IsWhole(double number) {
    return std::isfinite(number) && std::trunc(number) == number;
}

}  // namespace

// The range must include zero: for an unsigned value only highest is compared, and it is cast to
// unsigned first.
Result<std::int64_t> ReadSigned(const nlohmann::ordered_json& value, const std::string& path,
                                std::int64_t lowest, std::int64_t highest) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(highest)) {
            return OutOfRange(path, lowest, highest, NumberText(number));
        }
        return static_cast<std::int64_t>(number);
    }
    // This test is also true for unsigned values, so it has to come after the unsigned branch.
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < lowest || number > highest) {
            return OutOfRange(path, lowest, highest, NumberText(number));
        }
        return number;
    }
    // 3.0 and 1e3 are accepted as 3 and 1000 when the bounds allow; 2.5 is refused.
    if (value.is_number_float()) {
        const auto number = value.get<double>();
        if (!IsWhole(number)) {
            return Fraction(path, number);
        }
        // Both bounds are exact in a double; casting outside them would be undefined.
        if (number < -0x1p63 || number >= 0x1p63 || static_cast<std::int64_t>(number) < lowest ||
            static_cast<std::int64_t>(number) > highest) {
            return OutOfRange(path, lowest, highest, NumberText(number));
        }
        return static_cast<std::int64_t>(number);
    }
    return Mismatch(path, "an integer", value);
}

Result<std::uint64_t> ReadUnsigned(const nlohmann::ordered_json& value, const std::string& path,
                                   std::uint64_t highest) {
    const std::uint64_t lowest = 0;
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > highest) {
            return OutOfRange(path, lowest, highest, NumberText(number));
        }
        return number;
    }
    // The parser stores non-negative integers as unsigned, so a signed one read from text is
    // negative and below the range.
    if (value.is_number_integer()) {
        return OutOfRange(path, lowest, highest, NumberText(value.get<std::int64_t>()));
    }
    if (value.is_number_float()) {
        const auto number = value.get<double>();
        if (!IsWhole(number)) {
            return Fraction(path, number);
        }
        // The first two tests run before the cast, which is undefined for values that do not fit
        // 64 bits.
        if (number < 0 || number >= 0x1p64 || static_cast<std::uint64_t>(number) > highest) {
            return OutOfRange(path, lowest, highest, NumberText(number));
        }
        return static_cast<std::uint64_t>(number);
    }
    return Mismatch(path, "an integer", value);
}

Result<double> ReadDouble(const nlohmann::ordered_json& value, const std::string& path) {
    if (!value.is_number()) {
        return Mismatch(path, "a number", value);
    }
    return value.get<double>();
}

Result<float> ReadFloat(const nlohmann::ordered_json& value, const std::string& path) {
    auto number = ReadDouble(value, path);
    if (!number) {
        return Error{number.error()};
    }
    // Decimal texts a little above the largest float (its own shortest form is one) still
    // round to it; from half a float step beyond, rounding would give infinity.
    constexpr double kLargest = std::numeric_limits<float>::max();
    // The largest float is 2^128 - 2^104 and the step there is 2^104, so half a step beyond is
    // 2^128 - 2^103; that exact tie rounds to infinity, hence >= below.
    constexpr double kRoundsToInfinity = 0x1p128 - 0x1p103;
    const double magnitude = std::fabs(number.value());
    if (magnitude >= kRoundsToInfinity) {
        return Failure(path, "expected a number within the range of a float, got " +
                                 NumberText(number.value()));
    }
    if (magnitude > kLargest) {
        return static_cast<float>(std::copysign(kLargest, number.value()));
    }
    return static_cast<float>(number.value());
}

// Goes through the float's shortest text, so 0.1f becomes the double 0.1; a plain widening would
// give 0.10000000149011612.
double ShortestFloat(float value) {
    if (!std::isfinite(value)) {
        return value;
    }
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double widened = 0;
    std::from_chars(text, written.ptr, widened);
    return widened;
}

}  // namespace engine::json::detail
