/*
 * Exercises the layer between text and records, where a parsed document is a value that can be
 * searched, built and written. ParseValue makes one from text, ReadInto fills a record from a part
 * of one, ToValue builds one from a record, and WriteValue turns one back into text.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/json/json_value.h"
#include "tests/engine/json/test_records.h"

namespace engine::json::test {
namespace {

TEST(JsonValue, ReadIntoAPartOfADocumentNamesTheFieldUnderTheGivenPath) {
    const auto document = ParseValue(R"({"assets":{"pack":{"levels":[{"price":"x"}]}}})");
    ASSERT_TRUE(document.ok()) << document.error();
    Sequence sequence;

    // The given name becomes the root of the error path, so a reader of the message learns which
    // document held the fault. On a const document the [] operator needs the key to exist, as
    // "assets" and "pack" do here.
    const auto read = ReadInto(document.value()["assets"]["pack"], sequence, "pack.json");

    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(),
              "member 'pack.json.levels[0].price': expected an integer, got a string");
}

TEST(JsonValue, ToValueBuildsMembersInDeclarationOrder) {
    const auto value = ToValue(Level{4, 0.1f, Element::Stone});

    ASSERT_TRUE(value.is_object());
    std::vector<std::string> names;
    for (const auto& member : value.items()) {
        names.push_back(member.key());
    }
    // Needs the ordered kind of document; nlohmann's default one sorts keys and would put "effect"
    // first.
    EXPECT_EQ(names, (std::vector<std::string>{"price", "effect", "element"}));
    EXPECT_EQ(value["price"], 4);
    // Compared with the double 0.1, not 0.1f. Plain widening of the float would give about
    // 0.10000000149, so the conversion has to go by the float's shortest decimal form.
    EXPECT_EQ(value["effect"], 0.1);
    EXPECT_EQ(value["element"], 1);
}

TEST(JsonValue, ToValueCanBePlacedIntoALargerDocument) {
    auto document = nlohmann::ordered_json::object();
    // The inner braces make one Level with its default values, not an empty list.
    document["first"] = ToValue(std::vector<Level>{{}});
    document["second"] = ToValue(Element::None);
    EXPECT_EQ(WriteValue(document),
              R"({"first":[{"price":10,"effect":1.5,"element":0}],"second":-1})");
}

TEST(JsonValue, WriteValueKeepsParsedTextsAsTheyWere) {
    // Both texts are already in the writer's form, without spaces. "b" stands before "a" to show
    // that keys are not sorted, and the large number is the greatest std::uint64_t, which a double
    // could not hold exactly.
    for (const std::string text :
         {R"({"b":1,"a":[true,null,"x\ty",{}],"c":-0.5,"d":18446744073709551615})",
          R"([[],{},"\u0001",1e+300])"}) {
        const auto parsed = ParseValue(text);
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        EXPECT_EQ(WriteValue(parsed.value()), text);
    }
}

// A document built in code is not bounded by the parser's limit, and writing it must not
// recurse either.
TEST(JsonValue, WriteValueHandlesDeepNesting) {
    constexpr int kDepth = 200000;
    nlohmann::ordered_json value = nlohmann::ordered_json::array();
    // Each pass wraps the value in a one-element array. Moving it avoids copying the whole chain
    // every time, which would also recurse through it.
    for (int i = 1; i < kDepth; ++i) value = nlohmann::ordered_json::array({std::move(value)});
    EXPECT_EQ(WriteValue(value), std::string(kDepth, '[') + std::string(kDepth, ']'));
}

}  // namespace
}  // namespace engine::json::test
