/*
 * Checks the axis-aligned box used for rendering: how it grows, what it contains or overlaps, and
 * what box results when a matrix moves it. A default-made box is empty, which is a state of its
 * own and not a point at the origin.
 */
#include "engine/render/bounds.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {
namespace {

void ExpectBox(const Bounds& box, const Vector3& min, const Vector3& max) {
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(box.min()[axis], min[axis], 1e-5f) << "min axis " << axis;
        EXPECT_NEAR(box.max()[axis], max[axis], 1e-5f) << "max axis " << axis;
    }
}

TEST(BoundsTest, EmptyGrowsToWhatItEncapsulates) {
    Bounds box;
    EXPECT_TRUE(box.empty());
    EXPECT_FALSE(box.Contains({0, 0, 0}));
    box.Encapsulate(Vector3{1, 2, 3});
    ExpectBox(box, {1, 2, 3}, {1, 2, 3});
    box.Encapsulate(Bounds({-1, 0, 0}, {0, 5, 1}));
    // Adding an empty box changes nothing. The result is the union of the point and the first box,
    // for instance x from min(1, -1) to max(1, 0).
    box.Encapsulate(Bounds());
    ExpectBox(box, {-1, 0, 0}, {1, 5, 3});
    EXPECT_TRUE(box.Contains({0, 4, 2}));
    EXPECT_TRUE(box.Intersects(Bounds({0.5f, 4.5f, 2.5f}, {9, 9, 9})));
    // Overlap is needed on all three axes; y and z overlap here, but x starts at 2, past this
    // box's 1.
    EXPECT_FALSE(box.Intersects(Bounds({2, 0, 0}, {3, 1, 1})));
}

TEST(BoundsTest, TransformedEnclosesTheMovedCorners) {
    const Bounds box = Bounds::FromCenterSize({0, 0, 0}, {1, 2, 3});
    struct Case {
        const char* label;
        Matrix4 matrix;
        Vector3 min, max;
    };
    // A quarter turn about y swaps the half sizes of x and z, 0.5 and 1.5.
    const Matrix4 turn = glm::rotate(Matrix4(1.0f), glm::radians(90.0f), Vector3{0, 1, 0});
    const Matrix4 tilt = glm::rotate(Matrix4(1.0f), glm::radians(45.0f), Vector3{0, 0, 1});
    // At 45 degrees the corner (0.5, 1) reaches (0.5 + 1) / √2, about 1.06, along x or y.
    const float diagonal = (0.5f + 1.0f) / std::sqrt(2.0f);
    for (const Case& c : {
             Case{"moved",
                  glm::translate(Matrix4(1.0f), Vector3{10, 0, 0}),
                  {9.5f, -1, -1.5f},
                  {10.5f, 1, 1.5f}},
             Case{"scaled",
                  glm::scale(Matrix4(1.0f), Vector3{2, 1, -1}),
                  {-1, -1, -1.5f},
                  {1, 1, 1.5f}},
             Case{"turned", turn, {-1.5f, -1, -0.5f}, {1.5f, 1, 0.5f}},
             Case{"tilted", tilt, {-diagonal, -diagonal, -1.5f}, {diagonal, diagonal, 1.5f}},
         }) {
        SCOPED_TRACE(c.label);
        ExpectBox(box.Transformed(c.matrix), c.min, c.max);
    }
    // An empty box has no corners to move, so it must stay empty.
    EXPECT_TRUE(Bounds().Transformed(turn).empty());
}

}  // namespace
}  // namespace engine::render
