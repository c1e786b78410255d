/*
 * Converts between calendar parts, text and a single count of microseconds since 0001-01-01
 * 00:00:00. FromParts checks the ranges and packs the parts; Parse checks the shape of the text
 * and leaves the ranges to FromParts. The getters unpack the count again by division and
 * remainder, with CivilFromDays supplying the date. Time zones play no part in the arithmetic.
 */
#include "engine/platform/date_time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr std::int64_t kMicrosecondsPerDay = kSecondsPerDay * kMicrosecondsPerSecond;

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month indexes the table, so it must already be within 1 to 12.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 0001-01-01 in the proleptic Gregorian calendar (the civil-days algorithm with
// years starting in March, so the leap day is the last day of its year).
std::int64_t DaysFromCivil(int year, int month, int day) {
    // January and February belong to the year that began the previous March. For year 1 or later y
    // is not negative, so the divisions below round down.
    const int y = month <= 2 ? year - 1 : year;
    const int era = y / 400;
    const int yearOfEra = y - era * 400;
    // March is month 0 here, and (153 * m + 2) / 5 gives the days before month m: 0, 31, 61, 92
    // and so on.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    constexpr std::int64_t kDaysTo0001 = 306;  // from 0000-03-01 to 0001-01-01
    // An era of 400 years has 146,097 days. For 0001-01-01, y is 0 and dayOfYear is 306, so the
    // result is 0.
    return std::int64_t{era} * 146'097 + dayOfEra - kDaysTo0001;
}

struct Civil {
    int year, month, day;
};

// Inverse of DaysFromCivil, for day counts of zero or more.
Civil CivilFromDays(std::int64_t daysSince0001) {
    const std::int64_t z = daysSince0001 + 306;
    const std::int64_t era = z / 146'097;
    const int dayOfEra = static_cast<int>(z - era * 146'097);
    // Taking out the leap days first keeps the last day of a leap year in its year: day 1460 gives
    // (1460 - 1) / 365 = 3, where a plain division would give 4.
    const int yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Day 306 gives 1532 / 153 = 10, which is January, and the next line makes it day 1.
    const int monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const int month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const int year = static_cast<int>(yearOfEra + era * 400) + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

// Reads a run of exactly count digits at text[at...].
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    value = 0;
    // There is no bounds check here; Parse compares the text's length before calling.
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

Result<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute,
                                     int second) {
    if (year < 1 || year > 9999) return Error{"year out of range"};
    if (month < 1 || month > 12) return Error{"month out of range"};
    // This has to follow the month check, because DaysInMonth indexes its table by month.
    if (day < 1 || day > DaysInMonth(year, month)) return Error{"day out of range"};
    if (hour < 0 || hour > 23) return Error{"hour out of range"};
    if (minute < 0 || minute > 59) return Error{"minute out of range"};
    if (second < 0 || second > 59) return Error{"second out of range"};
    const std::int64_t seconds =
        DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
    return DateTime(seconds * kMicrosecondsPerSecond);
}

Result<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view kPattern = "YYYY-MM-DD HH:MM:SS";
    const auto unreadable = [&] {
        return Error{"'" + std::string(text) + "' is not a date-time of the form " +
                     std::string(kPattern)};
    };
    // The equal length makes the fixed offsets below valid for indexing.
    if (text.size() != kPattern.size()) return unreadable();
    for (std::size_t i = 0; i < kPattern.size(); ++i) {
        const bool separator = kPattern[i] == '-' || kPattern[i] == ' ' || kPattern[i] == ':';
        if (separator && text[i] != kPattern[i]) return unreadable();
    }
    int year, month, day, hour, minute, second;
    if (!ReadDigits(text, 0, 4, year) || !ReadDigits(text, 5, 2, month) ||
        !ReadDigits(text, 8, 2, day) || !ReadDigits(text, 11, 2, hour) ||
        !ReadDigits(text, 14, 2, minute) || !ReadDigits(text, 17, 2, second)) {
        return unreadable();
    }
    Result<DateTime> moment = FromParts(year, month, day, hour, minute, second);
    // The text is put before the reason, as in "'2023-02-30 00:00:00': day out of range".
    if (!moment) return Error{"'" + std::string(text) + "': " + moment.error()};
    return moment;
}

std::string DateTime::ToString() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year(), month(), day(),
                  hour(), minute(), second());
    return text;
}

// The count is not negative, so the truncating division yields the whole days passed.
int DateTime::year() const {
    return CivilFromDays(microseconds_ / kMicrosecondsPerDay).year;
}
int DateTime::month() const {
    return CivilFromDays(microseconds_ / kMicrosecondsPerDay).month;
}
int DateTime::day() const {
    return CivilFromDays(microseconds_ / kMicrosecondsPerDay).day;
}

int DateTime::hour() const {
    return static_cast<int>(microseconds_ % kMicrosecondsPerDay / (3600 * kMicrosecondsPerSecond));
}
// Whole days need no separate removal, since a day is a whole number of hours.
int DateTime::minute() const {
    return static_cast<int>(microseconds_ % (3600 * kMicrosecondsPerSecond) /
                            (60 * kMicrosecondsPerSecond));
}
int DateTime::second() const {
    return static_cast<int>(microseconds_ % (60 * kMicrosecondsPerSecond) / kMicrosecondsPerSecond);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounding to the nearest microsecond keeps binary fractions from losing one by truncation.
    // Negative seconds move the moment back.
    const auto delta = static_cast<std::int64_t>(std::llround(seconds * kMicrosecondsPerSecond));
    // Nothing lies before the minimum moment.
    return DateTime(std::max<std::int64_t>(0, microseconds_ + delta));
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(microseconds_ - earlier.microseconds_) / kMicrosecondsPerSecond;
}

}  // namespace engine
