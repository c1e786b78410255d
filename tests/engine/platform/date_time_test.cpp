/*
 * Checks the DateTime value: strict parsing from one text layout, printing back to the same
 * layout, arithmetic in seconds, ordering, and its treatment by the JSON serializer. Parsing gives
 * a Result, so the tests look at success before they read the value or the error, except where the
 * input is a known good literal. The minimum moment, 0001-01-01 00:00:00, recurs as the default
 * value, the lower limit of subtraction and what a skipped field holds after loading.
 */
#include "engine/platform/date_time.h"

#include <gtest/gtest.h>

#include "engine/json/json.h"

namespace engine {
namespace {

TEST(DateTimeTest, TextRoundTripsAndNamesTheParts) {
    struct Case {
        const char* text;
        int year, month, day, hour, minute, second;
    };
    // Covers both ends of the year range and two leap days; 2000 is a leap year because it divides
    // by 400. The first element has to spell out Case so that the loop can deduce the list's
    // element type for the plain braces after it.
    for (const Case& c : {Case{"2021-06-20 18:30:25", 2021, 6, 20, 18, 30, 25},
                          {"0001-01-01 00:00:00", 1, 1, 1, 0, 0, 0},
                          {"2024-02-29 23:59:59", 2024, 2, 29, 23, 59, 59},
                          {"2000-02-29 12:00:00", 2000, 2, 29, 12, 0, 0},
                          {"9999-12-31 23:59:59", 9999, 12, 31, 23, 59, 59}}) {
        const Result<DateTime> parsed = DateTime::Parse(c.text);
        ASSERT_TRUE(parsed) << c.text << ": " << parsed.error();
        const DateTime& moment = parsed.value();
        EXPECT_EQ(moment.ToString(), c.text);
        EXPECT_EQ(moment.year(), c.year) << c.text;
        EXPECT_EQ(moment.month(), c.month) << c.text;
        EXPECT_EQ(moment.day(), c.day) << c.text;
        EXPECT_EQ(moment.hour(), c.hour) << c.text;
        EXPECT_EQ(moment.minute(), c.minute) << c.text;
        EXPECT_EQ(moment.second(), c.second) << c.text;
    }
}

TEST(DateTimeTest, UnreadableTextFailsWithAReason) {
    // Near misses matter most here: a trailing space, a T separator, hour 24, second 60, year 0,
    // and 29 February in 2021, which is not a leap year. Parsing must neither trim the text nor
    // roll excess values over into the next unit.
    for (const char* text : {"", "garbage", "2021-06-20", "2021-06-20 18:30", "2021/06/20 18:30:25",
                             "2021-06-20T18:30:25", "2021-13-01 00:00:00", "2021-02-29 00:00:00",
                             "2021-04-31 00:00:00", "2021-06-20 24:00:00", "2021-06-20 18:60:00",
                             "2021-06-20 18:30:60", "0000-01-01 00:00:00", "2021-06-20 18:30:25 ",
                             "20x1-06-20 18:30:25", "06/20/2021 6:30:25 PM"}) {
        const Result<DateTime> parsed = DateTime::Parse(text);
        EXPECT_FALSE(parsed) << text;
        if (!parsed) {
            // The error must quote the rejected text. For the empty string find returns 0 whatever
            // the message says, so that case proves just the failure itself.
            EXPECT_NE(parsed.error().find(text), std::string::npos) << parsed.error();
        }
    }
}

TEST(DateTimeTest, DefaultIsTheMinimumMoment) {
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    // Going below the minimum stops at the minimum instead of wrapping or failing.
    EXPECT_EQ(DateTime().AddSeconds(-10.0), DateTime());
}

TEST(DateTimeTest, SecondsCarryAcrossDaysMonthsAndYears) {
    struct Case {
        const char* start;
        double seconds;
        const char* expected;
    };
    // The carries run both ways: 25 s plus 35 s makes the next minute, and one day after 28
    // February is the 29th in 2024 but 1 March in 2023. Adding 0.999 s leaves the printed text
    // unchanged.
    for (const Case& c : {Case{"2021-06-20 18:30:25", 35.0, "2021-06-20 18:31:00"},
                          {"2021-12-31 23:59:59", 1.0, "2022-01-01 00:00:00"},
                          {"2024-02-28 12:00:00", 86'400.0, "2024-02-29 12:00:00"},
                          {"2023-02-28 12:00:00", 86'400.0, "2023-03-01 12:00:00"},
                          {"2021-03-01 00:00:00", -1.0, "2021-02-28 23:59:59"},
                          {"2021-06-20 18:30:25", 0.999, "2021-06-20 18:30:25"}}) {
        const DateTime start = DateTime::Parse(c.start).value();
        const DateTime moved = start.AddSeconds(c.seconds);
        EXPECT_EQ(moved.ToString(), c.expected) << c.start << " + " << c.seconds;
        // Shows that the fraction is kept although the text drops it: after adding 0.999 the
        // difference must still be 0.999, not 0.
        EXPECT_NEAR(moved.SecondsSince(start), c.seconds, 1e-6);
    }
}

TEST(DateTimeTest, OrdersByMoment) {
    const DateTime earlier = DateTime::Parse("2021-06-20 18:30:25").value();
    const DateTime later = DateTime::Parse("2021-06-21 00:00:00").value();
    EXPECT_LT(earlier, later);
    // From 18:30:25 to midnight is 5 h 29 min 35 s, that is 18,000 + 1,740 + 35 seconds.
    EXPECT_EQ(later.SecondsSince(earlier), 19'775.0);
}

// Offers the serializer a DateTime beside its text form, so the test can tell a skipped field from
// one that is written.
struct Stamped {
    DateTime dateTime;
    std::string dateTimeString;
    template <class V>
    void Reflect(V& v) {
        v("dateTime", dateTime);
        v("dateTimeString", dateTimeString);
    }
};

TEST(DateTimeTest, SerializerSkipsIt) {
    const DateTime moment = DateTime::Parse("2021-06-20 18:30:25").value();
    const std::string text = json::ToJson(Stamped{moment, moment.ToString()});
    EXPECT_EQ(text, R"({"dateTimeString":"2021-06-20 18:30:25"})");
    const Result<Stamped> back = json::FromJson<Stamped>(text);
    ASSERT_TRUE(back) << back.error();
    // The text has no dateTime member, so loading leaves the default. Code that needs the moment
    // after loading has to parse it from the string.
    EXPECT_EQ(back.value().dateTime, DateTime());
    EXPECT_EQ(back.value().dateTimeString, "2021-06-20 18:30:25");
}

}  // namespace
}  // namespace engine
