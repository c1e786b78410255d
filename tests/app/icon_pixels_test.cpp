/*
 * Runs the icon filters on tiny pictures built pixel by pixel, where the right result can be
 * worked out by hand. Clear makes an empty picture, Put sets a pixel and At reads one back as a
 * comparable value. Row 0 is the top.
 */
#include "app/icon_pixels.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace app {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

// Bytes start at zero, which is transparent black. The cast comes first so that the whole product
// is computed as size_t and not as int.
engine::gl::Pixels Clear(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
}

void Put(engine::gl::Pixels& picture, int x, int y, Rgba value) {
    std::copy(value.begin(), value.end(), picture.at(x, y));
}

Rgba At(const engine::gl::Pixels& picture, int x, int y) {
    const std::uint8_t* p = picture.at(x, y);
    return {p[0], p[1], p[2], p[3]};
}

TEST(IconPixelsTest, ShrinkingWeighsColourByCoverage) {
    struct Case {
        const char* what;
        std::array<Rgba, 4> block;
        Rgba expected;
    };
    // Colour is weighted by alpha, while alpha is a plain average. One red pixel among three clear
    // ones keeps red 255, with alpha 255 / 4 = 63.75, rounded to 64. Four opaque pixels average to
    // (200 + 200) / 4 = 100 in each channel. The all-clear block has a total weight of zero and
    // must still give zeros.
    const Case cases[] = {
        {"one red pixel in clear ones keeps its colour",
         {Rgba{255, 0, 0, 255}, Rgba{}, Rgba{}, Rgba{}},
         {255, 0, 0, 64}},
        {"opaque pixels average",
         {Rgba{200, 0, 0, 255}, Rgba{0, 200, 0, 255}, Rgba{0, 0, 200, 255},
          Rgba{200, 200, 200, 255}},
         {100, 100, 100, 255}},
        {"nothing stays nothing", {Rgba{}, Rgba{}, Rgba{}, Rgba{}}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::gl::Pixels big = Clear(2, 2);
        // The block is listed row by row: entries 0 and 1 are the top row, 2 and 3 the bottom.
        for (int i = 0; i < 4; ++i) Put(big, i % 2, i / 2, c.block[static_cast<std::size_t>(i)]);
        const engine::gl::Pixels small = Shrink(big, 2);
        ASSERT_EQ(small.width, 1);
        ASSERT_EQ(small.height, 1);
        EXPECT_EQ(At(small, 0, 0), c.expected);
    }
}

TEST(IconPixelsTest, TheBottomFadesOutAndTheTopIsKept) {
    engine::gl::Pixels picture = Clear(1, 10);
    for (int y = 0; y < 10; ++y) Put(picture, 0, y, {10, 20, 30, 255});
    FadeBottom(picture, 0.3f);
    // A fade of 0.3 over 10 rows covers the last three, so rows 0 to 6 must be untouched.
    for (int y = 0; y < 7; ++y) EXPECT_EQ(At(picture, 0, y), (Rgba{10, 20, 30, 255})) << y;
    EXPECT_LT(At(picture, 0, 8)[3], At(picture, 0, 7)[3]);
    EXPECT_EQ(At(picture, 0, 9)[3], 0);
}

TEST(IconPixelsTest, TheRimLiesBehindThePictureAsFarAsItsWidth) {
    engine::gl::Pixels picture = Clear(11, 11);
    Put(picture, 5, 5, {10, 20, 30, 255});
    const engine::gl::Pixels rimmed = WithRim(picture, 3);
    EXPECT_EQ(At(rimmed, 5, 5), (Rgba{10, 20, 30, 255}));
    // These lie 3, 3 and about 2.83 pixels from the dot, within the rim's width of 3.
    for (const auto& [x, y] : {std::pair{8, 5}, std::pair{5, 2}, std::pair{7, 7}}) {
        const Rgba rim = At(rimmed, x, y);
        EXPECT_GT(rim[3], 100) << x << ", " << y;
        EXPECT_GT(rim[0], 200) << x << ", " << y;
    }
    // These lie 4, about 4.24 and about 7.07 away. The point (8, 8) would be covered if the rim
    // reached out as a square instead of a circle.
    for (const auto& [x, y] : {std::pair{9, 5}, std::pair{8, 8}, std::pair{0, 0}}) {
        EXPECT_EQ(At(rimmed, x, y)[3], 0) << x << ", " << y;
    }
}

TEST(IconPixelsTest, ASilhouetteIsOneDarkColourWithThePicturesCoverage) {
    engine::gl::Pixels picture = Clear(3, 1);
    Put(picture, 0, 0, {250, 250, 250, 255});
    Put(picture, 1, 0, {250, 10, 10, 90});
    const engine::gl::Pixels dark = Silhouette(picture);
    for (int x = 0; x < 3; ++x) {
        const Rgba pixel = At(dark, x, 0);
        EXPECT_EQ(pixel[3], picture.at(x, 0)[3]) << x;
        EXPECT_LT(std::max({pixel[0], pixel[1], pixel[2]}), 80) << x;
        // Alpha is set to 0 on both sides to compare colour alone; even the clear third pixel must
        // carry the same dark colour.
        EXPECT_EQ((Rgba{pixel[0], pixel[1], pixel[2], 0}),
                  (Rgba{dark.at(0, 0)[0], dark.at(0, 0)[1], dark.at(0, 0)[2], 0}))
            << x;
    }
}

}  // namespace
}  // namespace app
