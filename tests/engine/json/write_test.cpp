/*
 * Fixes the exact text ToJson writes for scalars, strings, lists and records. Each test builds
 * pairs of written and expected text, mostly as a table that ExpectAll compares entry by entry.
 * The output has no spaces, members follow the order of the Reflect calls, and enums appear as
 * numbers. Input that JSON cannot express still gives valid text: non-finite numbers become null
 * and broken UTF-8 is replaced.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/json/json.h"
#include "tests/engine/json/test_records.h"

namespace engine::json::test {
namespace {

struct WriteCase {
    std::string written;
    std::string expected;
};

// Goes on after a mismatch, so one run shows every wrong entry. gtest reports the line in this
// helper, and the two texts tell which entry it was.
void ExpectAll(const std::vector<WriteCase>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(c.written, c.expected);
    }
}

TEST(JsonWrite, ScalarsOfEveryKind) {
    ExpectAll({
        {ToJson(0), "0"},
        {ToJson(-42), "-42"},
        {ToJson(std::numeric_limits<std::int8_t>::min()), "-128"},
        {ToJson(std::numeric_limits<std::uint8_t>::max()), "255"},
        {ToJson(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {ToJson(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {ToJson(true), "true"},
        {ToJson(false), "false"},
        {ToJson(Element::None), "-1"},
        {ToJson(Element::Radiation), "21"},
        {ToJson(std::string("fire")), "\"fire\""},
        {ToJson(0.25), "0.25"},
        {ToJson(0.1), "0.1"},
    });
}

// The shortest form is the fewest digits that read back to the same float. 0.45f widened to double
// would print as 0.44999998807907104, and the smallest subnormal, about 1.4e-45, needs just
// "1e-45".
TEST(JsonWrite, FloatsInTheirShortestRoundTripForm) {
    ExpectAll({
        {ToJson(0.1f), "0.1"},
        {ToJson(1e-7f), "1e-07"},
        {ToJson(3.4028235e38f), "3.4028235e+38"},
        {ToJson(16777216.f), "16777216"},
        {ToJson(-2.5f), "-2.5"},
        {ToJson(0.45f), "0.45"},
        {ToJson(std::numeric_limits<float>::denorm_min()), "1e-45"},
    });
}

// JSON has no way to write NaN or infinity. The null is one-way: it does not carry which of them
// was written.
TEST(JsonWrite, NonFiniteNumbersBecomeNull) {
    ExpectAll({
        {ToJson(std::numeric_limits<float>::quiet_NaN()), "null"},
        {ToJson(std::numeric_limits<double>::infinity()), "null"},
    });
}

TEST(JsonWrite, StringsAreEscaped) {
    ExpectAll({
        {ToJson(std::string("say \"hi\"")), R"("say \"hi\"")"},
        {ToJson(std::string("a\\b")), R"("a\\b")"},
        {ToJson(std::string("line\nnext\ttab\r\b\f")), R"("line\nnext\ttab\r\b\f")"},
        {ToJson(std::string("\x01\x1f", 2)), R"("\u0001\u001f")"},
        {ToJson(std::string("nul\0byte", 8)), R"("nul\u0000byte")"},
        {ToJson(std::string("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x94\xA5")),
         "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x94\xA5\""},
        {ToJson(std::string("/ and \x7f")), "\"/ and \x7f\""},
    });
}

// The number of replacements is part of the contract. A lead byte with nothing after it gives one,
// the overlong pair C0 AF two, the encoded surrogate ED A0 80 three, and F4 90 80 80, which lies
// beyond U+10FFFF, four. The text around them is kept.
TEST(JsonWrite, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    // U+FFFD in UTF-8.
    const std::string replacement = "\xEF\xBF\xBD";
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // \xFF escape.
    ExpectAll({
        {ToJson(std::string("a\xFF"
                            "b")),
         "\"a" + replacement + "b\""},
        {ToJson(std::string("\xC3")), "\"" + replacement + "\""},
        {ToJson(std::string("\xC0\xAF")), "\"" + replacement + replacement + "\""},
        {ToJson(std::string("\xED\xA0\x80")),
         "\"" + replacement + replacement + replacement + "\""},
        {ToJson(std::string("\xF4\x90\x80\x80x")),
         "\"" + replacement + replacement + replacement + replacement + "x\""},
    });
}

TEST(JsonWrite, VectorsAreArrays) {
    ExpectAll({
        {ToJson(std::vector<int>{}), "[]"},
        {ToJson(std::vector<int>{1, 2}), "[1,2]"},
        {ToJson(std::vector<bool>{true, false}), "[true,false]"},
        {ToJson(std::vector<std::vector<int>>{{1}, {}, {2, 3}}), "[[1],[],[2,3]]"},
        {ToJson(std::vector<std::string>{"a", "b"}), R"(["a","b"])"},
        {ToJson(std::vector<Level>{{1, 0.1f, Element::Stone}}),
         R"([{"price":1,"effect":0.1,"element":1}])"},
    });
}

// The wrapper adds one level around any value. An empty version and an empty list are still
// written, not left out.
TEST(JsonWrite, StoredWrapperTexts) {
    ExpectAll({
        {ToJson(Stored<int>{"", 7}), R"({"m_Version":"","m_Value":7})"},
        {ToJson(Stored<Level>{"1.2", {3, 0.5f, Element::None}}),
         R"({"m_Version":"1.2","m_Value":{"price":3,"effect":0.5,"element":-1}})"},
        {ToJson(Stored<std::vector<Level>>{}), R"({"m_Version":"","m_Value":[]})"},
    });
}

TEST(JsonWrite, RecordMembersInDeclarationOrderWithoutTheUnserialized) {
    Sequence sequence;
    sequence.levels = {{5, 2.f, Element::Stone}};
    sequence.grid = {{1, 2}};
    // Set to something other than its default, to show that the member is missing because of its
    // type and not because of its value.
    sequence.created.ticks = 99;
    // Whole floating numbers lose their decimal point: 2.f is written as 2 and 1.0 as 1.
    EXPECT_EQ(ToJson(sequence),
              R"({"name":"default","levels":[{"price":5,"effect":2,"element":1}],)"
              R"("grid":[[1,2]],"looped":false,"scale":1})");
}

}  // namespace
}  // namespace engine::json::test
