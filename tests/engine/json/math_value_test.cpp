/*
 * Pins the JSON form of vectors, colours and rotations as plain number arrays, by writing a
 * record, comparing the text and reading it back. Rotations appear as three Euler angles in
 * degrees although they are held as quaternions. Arrays of the wrong length or content must fail
 * with a message naming the member.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/json/json.h"
#include "engine/math/math.h"

namespace engine::json::test {
namespace {

struct Placement {
    Vector3 position{0.0f};
    Quaternion rotation{1, 0, 0, 0};
    Color tint;
    Vector2 size{0.0f};

    template <class V>
    void Reflect(V& v) {
        v("position", position);
        v("rotation", rotation);
        v("tint", tint);
        v("size", size);
    }
};

TEST(JsonMathValue, VectorsColoursAndRotationsAreArraysDesignersCanWrite) {
    Placement placement;
    placement.position = {1, 2.5f, -3};
    placement.rotation = math::Euler(0, 90, 0);
    placement.tint = {1, 0.5f, 0, 1};
    placement.size = {0.1f, 4};
    const std::string text = ToJson(placement);
    EXPECT_EQ(text,
              R"({"position":[1,2.5,-3],"rotation":[0,90,0],"tint":[1,0.5,0,1],"size":[0.1,4]})");

    const auto read = FromJson<Placement>(text);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read.value().position, placement.position);
    // The rotation passes through Euler angles and back, so it is compared with a tolerance. The
    // dot product of two unit quaternions is 1 when they are equal; it would be -1 for the negated
    // quaternion, which is the same turn but fails here.
    EXPECT_NEAR(glm::dot(read.value().rotation, placement.rotation), 1.0f, 1e-6f);
    EXPECT_EQ(read.value().tint, placement.tint);
}

TEST(JsonMathValue, AColourMayLeaveOutItsAlphaAndWrongArraysNameTheMember) {
    const auto opaque = FromJson<Placement>(R"({"tint":[0.2,0.4,0.6]})");
    ASSERT_TRUE(opaque) << opaque.error();
    // Three numbers fill red, green and blue, and alpha becomes 1.
    EXPECT_EQ(opaque.value().tint, (Color{0.2f, 0.4f, 0.6f, 1}));

    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case& c : {
             Case{R"({"position":[1,2]})", "member 'position': expected an array of 3 numbers"},
             Case{R"({"tint":[1]})", "member 'tint': expected an array of 3 or 4 numbers"},
             Case{R"({"size":[1,"x"]})", "member 'size[1]': expected a number"},
             Case{R"({"rotation":{"y":90}})", "member 'rotation': expected an array of 3"},
         }) {
        const auto read = FromJson<Placement>(c.text);
        ASSERT_FALSE(read) << c.text;
        // A substring search lets a case give just the start of a message, as the rotation case
        // does.
        EXPECT_NE(read.error().find(c.error), std::string::npos) << read.error();
    }
}

}  // namespace
}  // namespace engine::json::test
