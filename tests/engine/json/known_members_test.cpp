/*
 * Checks that RefuseUnknownMembers accepts JSON whose members match the names a record gives in
 * Reflect, and refuses the rest with an exact message. Each case's text is parsed, checked against
 * Chest and the Reward records inside it, and compared with the expected refusal. A refusal
 * carries the path to the member and, where a field name is close, a suggestion. Values of the
 * wrong kind pass, since names are what is checked.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/json/json_value.h"
#include "engine/json/known_members.h"

namespace engine::json {
namespace {

struct Reward {
    int amountReceived = 0;
    std::string icon;
    template <class V>
    void Reflect(V& v) {
        v("amountReceived", amountReceived);
        v("icon", icon);
    }
};

struct Chest {
    std::string name;
    Reward bonus;
    std::vector<Reward> rewards;
    // The strings given to the visitor are the names the check knows, so renaming one here changes
    // which cases are refused.
    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("bonus", bonus);
        v("rewards", rewards);
    }
};

struct Case {
    const char* what;
    const char* text;
    const char* refusal;  // empty: every member is known
};

class KnownMembersTest : public ::testing::TestWithParam<Case> {};

TEST_P(KnownMembersTest, EveryMemberNamesAFieldOrIsNamedWithTheFieldItMayHaveMeant) {
    const auto value = ParseValue(GetParam().text);
    ASSERT_TRUE(value) << value.error();
    // These extra names count at the top level alone: 'type' passes beside 'name' but is refused
    // inside 'bonus'.
    const std::vector<std::string> alsoKnown = {"type"};
    const Result<void> checked = RefuseUnknownMembers<Chest>(value.value(), "", alsoKnown);
    if (std::string(GetParam().refusal).empty()) {
        EXPECT_TRUE(checked) << checked.error();
    } else {
        ASSERT_FALSE(checked);
        EXPECT_EQ(checked.error(), GetParam().refusal);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Members, KnownMembersTest,
    ::testing::Values(
        Case{"all known", R"({"type": "Chest", "name": "a", "bonus": {"icon": "x"},
                              "rewards": [{"amountReceived": 2}]})",
             ""},
        Case{"a swapped pair of letters at the top", R"({"nmae": "a"})",
             "unknown member 'nmae' (did you mean 'name'?)"},
        Case{"in a nested record", R"({"bonus": {"amountRecieved": 3}})",
             "unknown member 'amountRecieved' in 'bonus' (did you mean 'amountReceived'?)"},
        Case{"in a list's third record",
             R"({"rewards": [{}, {"icon": "a"}, {"amountRecieved": 3}]})",
             "unknown member 'amountRecieved' in 'rewards[2]' (did you mean 'amountReceived'?)"},
        Case{"a case slip", R"({"Name": "b"})", "unknown member 'Name' (did you mean 'name'?)"},
        Case{"nothing close", R"({"colour": [1, 2, 3]})", "unknown member 'colour'"},
        Case{"the file's type is known only at its own level", R"({"bonus": {"type": "Reward"}})",
             "unknown member 'type' in 'bonus'"},
        Case{"a value of the wrong kind is the reader's to report", R"({"bonus": 3, "rewards": 4})",
             ""}),
    [](const auto& param) {
        std::string name = param.param.what;
        // gtest wants letters, digits and underscores in test names, so "a case slip" becomes
        // "a_case_slip". The cast keeps isalnum's argument non-negative, as it requires. Two
        // descriptions must not turn into the same name.
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
}  // namespace engine::json
