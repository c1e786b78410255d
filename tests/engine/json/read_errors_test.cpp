/*
 * Pins the messages that FromJson gives for text it cannot read. Errors in well-formed JSON name
 * the path to the member, what was expected and what was found; errors in the text itself give a
 * byte position where the parser has one. ReadFails runs each read while a table is being built
 * and keeps just its outcome, and a loop then compares the outcomes with the expected reasons.
 * Nesting beyond the limit is reported in the same way.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/json/json.h"
#include "engine/json/nesting_limit.h"
#include "tests/engine/json/test_records.h"

namespace engine::json::test {
namespace {

// The outcome holds no value, which lets reads into Sequence, Level, int and other types share one
// table.
struct ErrorCase {
    Result<void> outcome;
    std::string reason;
};

// Reads the text as a T and drops the value. A read that succeeds comes back as a success, so the
// caller has to check for failure itself.
template <class T>
Result<void> ReadFails(std::string_view text) {
    auto read = FromJson<T>(text);
    if (read.ok()) {
        return {};
    }
    return Error{read.error()};
}

// Number cases sit just past a limit or plainly outside it: 3000000000 is above the largest int,
// and 1.8446744073709552e19 is 2 to the 64th, one more than a std::uint64_t holds. At the root
// there is no member to name, so those messages start at "expected".
TEST(JsonReadErrors, NameTheMemberAndWhatWasWrong) {
    const std::vector<ErrorCase> cases = {
        {ReadFails<Sequence>(R"({"levels":[{},{},{"effect":"high"}]})"),
         "member 'levels[2].effect': expected a number, got a string"},
        {ReadFails<Sequence>(R"({"levels":[{"price":2.5}]})"),
         "member 'levels[0].price': expected an integer, got 2.5"},
        {ReadFails<Sequence>(R"({"levels":[{"price":3000000000}]})"),
         "member 'levels[0].price': expected an integer from -2147483648 to 2147483647, got "
         "3000000000"},
        {ReadFails<Sequence>(R"({"levels":[{"price":-1e300}]})"),
         "member 'levels[0].price': expected an integer from -2147483648 to 2147483647, got "
         "-1e+300"},
        {ReadFails<Sequence>(R"({"levels":[{"element":"Fire"}]})"),
         "member 'levels[0].element': expected an integer, got a string"},
        {ReadFails<Sequence>(R"({"levels":[{"element":1.5}]})"),
         "member 'levels[0].element': expected an integer, got 1.5"},
        {ReadFails<Sequence>(R"({"grid":[[1],[2,true]]})"),
         "member 'grid[1][1]': expected an integer, got a boolean"},
        {ReadFails<Sequence>(R"({"grid":{}})"), "member 'grid': expected an array, got an object"},
        {ReadFails<Sequence>(R"({"levels":[null]})"),
         "member 'levels[0]': expected an object, got null"},
        {ReadFails<Sequence>(R"({"looped":1})"),
         "member 'looped': expected a boolean, got a number"},
        {ReadFails<Sequence>(R"({"name":[]})"), "member 'name': expected a string, got an array"},
        {ReadFails<Stored<Level>>(R"({"m_Value":{"effect":1e39}})"),
         "member 'm_Value.effect': expected a number within the range of a float, got 1e+39"},
        {ReadFails<std::uint8_t>("-1"), "expected an integer from 0 to 255, got -1"},
        {ReadFails<std::uint64_t>("1.8446744073709552e19"),
         "expected an integer from 0 to 18446744073709551615, got 18446744073709551616"},
        {ReadFails<Level>("[1,2]"), "expected an object, got an array"},
        {ReadFails<Level>(R"("text")"), "expected an object, got a string"},
        {ReadFails<int>("{}"), "expected an integer, got an object"},
    };
    for (const auto& c : cases) {
        // Stops here if a read succeeded, before a success is asked for its error.
        ASSERT_FALSE(c.outcome.ok()) << c.reason;
        EXPECT_EQ(c.outcome.error(), c.reason);
    }
}

// Positions count bytes from 1: in {"price":1,} the stray closing brace is the 12th byte. The
// overflowing number 1e999 is reported without a position. The wording after the position is the
// parser library's own, so a new release of it may need these texts updated.
TEST(JsonReadErrors, TextThatIsNotJsonGivesTheParsersPosition) {
    const std::vector<ErrorCase> cases = {
        {ReadFails<Level>(""),
         "invalid JSON at byte 1: syntax error while parsing value - unexpected end of input; "
         "expected '[', '{', or a literal"},
        {ReadFails<Level>(R"({"price":1,})"),
         "invalid JSON at byte 12: syntax error while parsing object key - unexpected '}'; "
         "expected string literal"},
        {ReadFails<Level>(R"({"price":tru})"),
         "invalid JSON at byte 13: syntax error while parsing value - invalid literal; last "
         "read: '\"price\":tru}'"},
        {ReadFails<Level>(R"({} {})"),
         "invalid JSON at byte 4: syntax error while parsing value - unexpected '{'; expected "
         "end of input"},
        {ReadFails<double>("1e999"), "invalid JSON: number overflow parsing '1e999'"},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.outcome.ok()) << c.reason;
        EXPECT_EQ(c.outcome.error(), c.reason);
    }
}

TEST(JsonReadErrors, InvalidUtf8IsRefused) {
    // The four texts hold a byte that UTF-8 never uses, a two-byte sequence cut short by the
    // closing quote, an encoded surrogate (U+D800), and a bad byte in an object key rather than in
    // a value.
    for (const std::string text : {"\"a\xFF\"", "\"\xC3\"", "\"\xED\xA0\x80\"", "{\"\xFE\":1}"}) {
        const auto read = FromJson<std::string>(text);
        ASSERT_FALSE(read.ok()) << text;
        EXPECT_NE(read.error().find("invalid JSON at byte"), std::string::npos) << read.error();
    }
}

// Puts depth copies of open before inner and depth copies of close after it, so depth 2 with "["
// and "]" gives "[[]]" around an empty inner text.
std::string Nested(int depth, const std::string& open, const std::string& inner,
                   const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

// Texts nested deeper than the limit are refused before anything walks them, at the bracket
// that goes too deep; up to the limit they read as any other text. Brackets in strings are text.
TEST(JsonReadErrors, NestingDeeperThanTheLimitIsRefusedAtItsBracket) {
    const std::string quoteInString = R"("a \"[" )";
    // At exactly kMaxNesting the text passes the limit and fails just for being an array. One
    // level more fails at byte 129, the 129th bracket. With the ten-byte opener {"levels": the
    // 129th brace comes after 128 * 10 bytes, at byte 1281. The last two texts read well, because
    // brackets inside a string do not count, even after an escaped quote.
    const std::vector<ErrorCase> cases = {
        {ReadFails<Sequence>(Nested(kMaxNesting, "[", "", "]")),
         "expected an object, got an array"},
        {ReadFails<Sequence>(Nested(kMaxNesting + 1, "[", "", "]")),
         "invalid JSON at byte 129: nested deeper than 128 levels"},
        {ReadFails<Sequence>(Nested(200000, "[", "", "]")),
         "invalid JSON at byte 129: nested deeper than 128 levels"},
        {ReadFails<Sequence>(Nested(65000, R"({"levels":)", "1", "}")),
         "invalid JSON at byte 1281: nested deeper than 128 levels"},
        {ReadFails<Sequence>(R"({"name":")" + std::string(1000, '[') + R"("})"), ""},
        {ReadFails<Sequence>(R"({"name":"\"[[[[","levels":[]})"), ""},
    };
    for (const ErrorCase& c : cases) {
        // A success is turned into an empty reason, so texts that read and texts that fail can
        // share the table.
        EXPECT_EQ(c.outcome.ok() ? "" : c.outcome.error(), c.reason);
    }
}

}  // namespace
}  // namespace engine::json::test
