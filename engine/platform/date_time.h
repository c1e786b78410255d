#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace engine {

// A local calendar moment with microsecond resolution, never before the minimum moment. The default
// value is the minimum moment, 0001-01-01 00:00:00, which is also what a date-time field holds
// after loading, since the JSON serializer never writes date-times.
//
// One fixed culture writes and parses date texts: "YYYY-MM-DD HH:MM:SS", so that what one run
// writes the next one always reads back.
class DateTime {
public:
    using NotSerialized = void;

    constexpr DateTime() = default;

    static Result<DateTime> FromParts(int year, int month, int day, int hour, int minute,
                                      int second);
    // Reads exactly "YYYY-MM-DD HH:MM:SS"; anything else fails with the reason.
    static Result<DateTime> Parse(std::string_view text);

    std::string ToString() const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;

    DateTime AddSeconds(double seconds) const;
    // Seconds from earlier to this moment (negative when earlier is later).
    double SecondsSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;

private:
    explicit constexpr DateTime(std::int64_t microseconds) : microseconds_(microseconds) {}

    std::int64_t microseconds_ = 0;  // since the minimum moment
};

}  // namespace engine
