/*
 * Checks, as a table of texts and expected answers, that PeekTypeName finds the type string of a
 * JSON asset without parsing the whole text. Only a string member of the outermost object counts,
 * and other input gives no value.
 */
#include "engine/assets/type_peek.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::assets::PeekTypeName;

TEST(TypePeek, FindsOnlyTheTopLevelTypeString) {
    struct Case {
        const char* text;
        std::optional<std::string> type;
    };
    const Case cases[] = {
        {R"({"type": "Mesh", "parts": [{"shape": "box"}]})", "Mesh"},
        // What follows the member is never read, so a break further on is the load's to report.
        {R"({"type": "Scene", "objects": [{"name": )", "Scene"},
        {R"({"parts": [{"type": "box", "x": {"type": "y"}}], "type": "Mesh"})", "Mesh"},
        {R"({"name": "type", "type": "Template"})", "Template"},
        {R"({"type": 3})", std::nullopt},
        {R"({"type": {"name": "Mesh"}})", std::nullopt},
        {R"({"type": ["Mesh"]})", std::nullopt},
        {R"([{"type": "Mesh"}])", std::nullopt},
        {R"({"parts": [{"type": "Mesh"}]})", std::nullopt},
        {R"({"parts": [)", std::nullopt},
        {R"({type: "Mesh"})", std::nullopt},
        {"", std::nullopt},
    };
    // Prints the text of the failing case, and goes on to the remaining cases after a failure.
    for (const Case& c : cases) EXPECT_EQ(PeekTypeName(c.text), c.type) << c.text;
}

}  // namespace
