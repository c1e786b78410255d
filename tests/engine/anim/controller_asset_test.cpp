/*
 * Feeds malformed animator controllers to the asset database and checks that each is refused with
 * a message that leads to the fault. One test varies the parameters and states inside a fixed
 * single layer; the other varies the layer list itself. Both write the case to the same scratch
 * file, load it, match part of the error and release unused assets before the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "anim_fixture.h"

namespace {

using engine::anim::AnimatorController;
using testing::HasSubstr;

class ControllerAssetTest : public anim_test::AnimFixture {
protected:
    // A good clip is in the folder, so the dangling reference below fails for its misspelled id
    // and not for want of any clip.
    ControllerAssetTest() { Write("c/swing", anim_test::kSwingClip); }
};

TEST_F(ControllerAssetTest, RefusesBadControllersNamingFileAndMember) {
    struct Case {
        // Parameters and states are the bare contents of JSON arrays, without brackets; an empty
        // string therefore means an empty list.
        const char* parameters;
        const char* states;
        const char* message;
    };
    // Each case breaks one rule and satisfies the neighbouring ones: the transition to 'Z' has an
    // exit time, so only its target is wrong. Modes are checked against the parameter's type, so
    // 'If' fails on an Int and 'Equals' on a Float, while 'Is' fails for any type. Some messages
    // give only the tail of the member path.
    const Case cases[] = {
        {"", R"({"name": "A", "clip": {"id": "c/swnig"}})",
         "member 'layers[0].states[0].clip': no asset 'c/swnig' (dangling reference)"},
        {"", R"({"name": "A", "transitions": [{"to": "Z", "hasExitTime": true}]})",
         "member 'layers[0].states[0].transitions[0].to': no state 'Z' on this layer"},
        {"", R"({"name": "A"}, {"name": "A"})",
         "member 'layers[0].states[1].name': 'A' is declared twice"},
        {"", R"({"name": "A", "transitions": [{"to": "A"}]})",
         "member 'layers[0].states[0].transitions[0]': a transition needs a condition or an exit "
         "time"},
        {"",
         R"({"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "x", "mode": "If"}]}]})",
         "member 'layers[0].states[0].transitions[0].conditions[0].parameter': no parameter 'x'"},
        {R"({"name": "x", "type": "Int"})",
         R"({"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "x", "mode": "If"}]}]})",
         "conditions[0].mode': 'If' cannot test the Int 'x'"},
        {R"({"name": "x", "type": "Float"})",
         R"({"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "x", "mode": "Equals"}]}]})",
         "'Equals' cannot test the Float 'x'"},
        {R"({"name": "x", "type": "Bool"})",
         R"({"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "x", "mode": "Is"}]}]})",
         "conditions[0].mode': unknown mode 'Is' (one of If, IfNot, Greater, Less, Equals, "
         "NotEqual)"},
        {R"({"name": "x", "type": "Number"})", R"({"name": "A"})",
         "member 'parameters[0].type': unknown type 'Number' (one of Float, Int, Bool, Trigger)"},
        {R"({"name": "x", "type": "Int"}, {"name": "x", "type": "Bool"})", R"({"name": "A"})",
         "member 'parameters[1].name': 'x' is declared twice"},
        {R"({"name": "x", "type": "Int"})", R"({"name": "A", "speedParameter": "x"})",
         "member 'layers[0].states[0].speedParameter': no float parameter 'x'"},
        {"", R"({"name": "A", "transitions": [{"to": "A", "hasExitTime": true, "duration": -1}]})",
         "transitions[0].duration': a blend cannot last less than 0 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The template has one layer, which is why the expected paths start at layers[0]; the
        // index after states is the position within the case's own text.
        Write("c/bad", std::string(R"({"type": "AnimatorController", "parameters": [)") +
                           c.parameters + R"(], "layers": [{"name": "L", "states": [)" + c.states +
                           "]}]}");
        auto controller = database.Load<AnimatorController>("c/bad");
        // ASSERT, because an accepted controller has no error to match in the lines below.
        ASSERT_FALSE(controller.ok());
        EXPECT_THAT(controller.error(), HasSubstr("c/bad.json: "));
        EXPECT_THAT(controller.error(), HasSubstr(c.message));
        // Clears what is no longer in use before c/bad is written again with other contents.
        database.ReleaseUnused();
    }
}

// These faults sit in the layer list, which the template of the test above does not let a case
// change.
TEST_F(ControllerAssetTest, RefusesLayersWithoutStatesOrAnUnknownDefault) {
    struct Case {
        const char* layers;
        const char* message;
    };
    // The third layer is sound but for its default: 'B' is looked up among the layer's own states,
    // and only 'A' is there.
    const Case cases[] = {
        {"[]", "member 'layers': a controller has at least one layer"},
        {R"([{"name": "L", "states": []}])",
         "member 'layers[0].states': a layer has at least one state"},
        {R"([{"name": "L", "defaultState": "B", "states": [{"name": "A"}]}])",
         "member 'layers[0].defaultState': no state 'B'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Write("c/bad",
              std::string(R"({"type": "AnimatorController", "layers": )") + c.layers + "}");
        auto controller = database.Load<AnimatorController>("c/bad");
        ASSERT_FALSE(controller.ok());
        // Only the member and the reason are matched here; the file name in front is covered by
        // the test above.
        EXPECT_THAT(controller.error(), HasSubstr(c.message));
        database.ReleaseUnused();
    }
}

}  // namespace
