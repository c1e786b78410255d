/*
 * Checks the values FromJson and FromJsonOverwrite produce from valid text, from single numbers up
 * to nested records. Most tests go through Read, which reports a failed read and still hands back
 * a value. The later ones write a record with ToJson and read it again, so they depend on writer
 * and reader agreeing. They also fix what happens to fields the text leaves out: a fresh read
 * gives them defaults, an overwrite leaves them as they were.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/json/json.h"
#include "tests/engine/json/test_records.h"

namespace engine::json::test {
namespace {

template <class T>
T Read(std::string_view text) {
    auto read = FromJson<T>(text);
    // A failure is recorded without stopping the test, and the caller gets T{}. A case that
    // expects a default value, such as false, therefore still fails when its read does.
    EXPECT_TRUE(read.ok()) << text << ": " << (read.ok() ? "" : read.error());
    return read.ok() ? read.value() : T{};
}

TEST(JsonRead, IntegersAcceptWholeNumbersInRange) {
    EXPECT_EQ(Read<int>("7"), 7);
    EXPECT_EQ(Read<int>("-7"), -7);
    // A fraction or exponent is accepted when the value is whole: "2.0" gives 2 and "-3e2" gives
    // -300.
    EXPECT_EQ(Read<int>("2.0"), 2);
    EXPECT_EQ(Read<int>("-3e2"), -300);
    EXPECT_EQ(Read<std::int8_t>("-128"), -128);
    EXPECT_EQ(Read<std::uint8_t>("255"), 255);
    EXPECT_EQ(Read<std::int64_t>("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Read<std::uint64_t>("18446744073709551615"),
              std::numeric_limits<std::uint64_t>::max());
}

TEST(JsonRead, FloatingNumbersAcceptIntegers) {
    EXPECT_EQ(Read<float>("0.1"), 0.1f);
    EXPECT_EQ(Read<float>("3"), 3.f);
    EXPECT_EQ(Read<float>("-16777216"), -16777216.f);
    EXPECT_EQ(Read<double>("1e-300"), 1e-300);
    EXPECT_EQ(Read<double>("12"), 12.0);
}

TEST(JsonRead, OtherScalars) {
    EXPECT_EQ(Read<bool>("true"), true);
    EXPECT_EQ(Read<bool>("false"), false);
    EXPECT_EQ(Read<Element>("21"), Element::Radiation);
    EXPECT_EQ(Read<Element>("-1"), Element::None);
    EXPECT_EQ(Read<std::string>(R"("a\"b\\c\n\u00e9\ud83d\udd25")"),
              "a\"b\\c\n\xC3\xA9\xF0\x9F\x94\xA5");
    EXPECT_EQ(Read<std::vector<std::vector<int>>>("[[1],[],[2,3]]"),
              (std::vector<std::vector<int>>{{1}, {}, {2, 3}}));
    // std::vector<bool> packs its elements and cannot hand out a bool&, so it needs a case of its
    // own.
    EXPECT_EQ(Read<std::vector<bool>>("[true,false,true]"), (std::vector<bool>{true, false, true}));
}

TEST(JsonRead, FloatsRoundTripThroughTheirShortestForm) {
    // The list takes in the extremes: the largest float with either sign, the smallest normal one
    // and the smallest subnormal one. Comparison is exact, since the shortest form must read back
    // to the same float.
    for (const float value :
         {0.1f, 1e-7f, 3.4028235e38f, -3.4028235e38f, 16777216.f, 0.45f,
          std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(), 1.f / 3.f}) {
        EXPECT_EQ(Read<float>(ToJson(value)), value) << ToJson(value);
    }
}

TEST(JsonRead, AbsentMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    const auto level = Read<Level>(R"({"unknown":{"deep":[1,2]},"effect":4,"price2":1})");
    // "price2" is not "price", so price stays at its default of 10 while effect becomes 4.
    EXPECT_EQ(level, (Level{10, 4.f, Element::Fire}));
}

TEST(JsonRead, OverwriteKeepsWhatTheTextDoesNotName) {
    Sequence sequence;
    sequence.name = "mine";
    sequence.levels = {{1, 1.f, Element::Stone}, {2, 2.f, Element::Stone}};
    sequence.created.ticks = 5;
    sequence.scale = 3;

    const auto read = FromJsonOverwrite(R"({"levels":[{"price":9}],"created":"x"})", sequence);

    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(sequence.name, "mine");
    // A named list is replaced, not merged. Two levels become one, and its missing fields come
    // from Level's defaults (1.5 and Fire), not from the old first entry (1 and Stone).
    EXPECT_EQ(sequence.levels, (std::vector<Level>{{9, 1.5f, Element::Fire}}));
    // The text gives "created" a string, but Moment is not serialized, so the member is skipped
    // without an error.
    EXPECT_EQ(sequence.created.ticks, 5);
    EXPECT_EQ(sequence.scale, 3);
}

TEST(JsonRead, NestedRecordsWithVectorsOfRecordsRoundTrip) {
    Sequence sequence;
    sequence.name = "pack \"one\"\n";
    sequence.levels = {{1, 0.1f, Element::None}, {250, 1e-7f, Element::Radiation}};
    sequence.grid = {{}, {-1, 2, std::numeric_limits<int>::max()}};
    sequence.looped = true;
    sequence.scale = 0.1;
    const Stored<std::vector<Sequence>> stored{"", {sequence, Sequence{}}};

    const auto text = ToJson(stored);
    auto read = FromJson<Stored<std::vector<Sequence>>>(text);

    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value().m_Value, stored.m_Value);
    // Stored has no equality operator, so comparing the texts covers m_Version as well.
    EXPECT_EQ(ToJson(read.value()), text);
}

TEST(JsonRead, UnserializedMembersComeBackAsDefaults) {
    Sequence sequence;
    sequence.created.ticks = 1234;
    const auto read = FromJson<Sequence>(ToJson(sequence));
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value().created, Moment{});
}

}  // namespace
}  // namespace engine::json::test
