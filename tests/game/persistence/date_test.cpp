#include "game/persistence/date.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"

namespace game {
namespace {

// Cool-downs read their stored date every frame they are shown; an unreadable one counts from
// the default moment every time, but says so only the first time for its key in a run.
TEST(StoredDate, UnreadableTextCountsFromTheDefaultAndWarnsOncePerKey) {
    struct Case {
        const char* key;
        const char* text;
        int warningsAfter;  // in this run so far
    };
    const Case cases[] = {
        {"DateUnderTestA", "not a date", 1},          {"DateUnderTestA", "not a date", 1},
        {"DateUnderTestA", "2021-13-01 00:00:00", 1}, {"DateUnderTestB", "", 2},
        {"DateUnderTestA", "2022-01-02 03:04:05", 2}, {"DateUnderTestB", "still not a date", 2},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " '" + c.text + "'");
        const save::Date date{.dateTime = {}, .dateTimeString = c.text};
        const engine::DateTime moment = save::ReadMoment(date, c.key);
        const auto readable = engine::DateTime::Parse(c.text);
        EXPECT_EQ(moment, readable ? readable.value() : save::DefaultDate().dateTime);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warningsAfter);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"DateUnderTestA\" is unreadable"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"DateUnderTestB\" is unreadable"));
}

}  // namespace
}  // namespace game
