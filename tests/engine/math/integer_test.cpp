/*
 * Checks integer helpers that stop at the ends of their type where plain arithmetic would
 * overflow, which is undefined for signed integers. Each table pairs two operands with the results
 * of one or two operations, and most rows sit on or next to a limit. The expected values are
 * themselves written so that they stay in range.
 */
#include "engine/math/integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();
constexpr std::int64_t kMost64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLeast64 = std::numeric_limits<std::int64_t>::min();

TEST(IntegerTest, IntSumsStopAtTheEndsOfInt) {
    struct Case {
        int a, b, sum, difference;
    };
    // The first entry spells out Case because it fixes the list's element type. In the second,
    // kMost - 46 + 210 is 164 too large and stops at kMost. In the sixth, 0 - kLeast would be
    // 2147483648, one above kMost, so the difference stops as well.
    for (const Case& c : {Case{2, 3, 5, -1},
                          {kMost - 46, 210, kMost, kMost - 256},
                          {kMost, kMost, kMost, 0},
                          {kLeast, -1, kLeast, kLeast + 1},
                          {kLeast, kMost, -1, kLeast},
                          {0, kLeast, kLeast, kMost},
                          {-5, 1, -4, -6}}) {
        EXPECT_EQ(math::SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(math::SaturatingSubtract(c.a, c.b), c.difference) << c.a << " - " << c.b;
    }
}

TEST(IntegerTest, SixtyFourBitSumsAndProductsStopAtTheEnds) {
    struct Case {
        std::int64_t a, b, sum, product;
    };
    // kLeast64 times -1 is one above kMost64 and stops there. 2 to the 40th times 2 to the 30th is
    // 2 to the 70th, so the product stops at the end that matches its sign while the sum still
    // fits.
    for (const Case& c : {Case{6, 7, 13, 42},
                          {kMost64, 1, kMost64, kMost64},
                          {kLeast64, -1, kLeast64, kMost64},
                          {std::int64_t{1} << 40, std::int64_t{1} << 30,
                           (std::int64_t{1} << 40) + (std::int64_t{1} << 30), kMost64},
                          {-(std::int64_t{1} << 40), std::int64_t{1} << 30,
                           -(std::int64_t{1} << 40) + (std::int64_t{1} << 30), kLeast64},
                          {0, kLeast64, kLeast64, 0}}) {
        EXPECT_EQ(math::SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(math::SaturatingMultiply(c.a, c.b), c.product) << c.a << " * " << c.b;
    }
}

TEST(IntegerTest, SaturatedIntClampsToTheRangeOfInt) {
    // Widening to 64 bits comes first; adding 1 to kMost as an int would itself overflow.
    EXPECT_EQ(math::SaturatedInt(std::int64_t{kMost} + 1), kMost);
    EXPECT_EQ(math::SaturatedInt(std::int64_t{kLeast} - 1), kLeast);
    EXPECT_EQ(math::SaturatedInt(-12), -12);
}

TEST(IntegerTest, CeilDivideRoundsUpWithoutPassingTheLargestInt) {
    struct Case {
        int a, b, quotient;
    };
    // 100 / 3 rounds up to 34, while exact quotients stay as they are. The usual (a + b - 1) / b
    // would overflow in an int for 100 and kMost, where 1 is expected.
    for (const Case& c : {Case{100, 3, 34},
                          {100, 5, 20},
                          {0, 7, 0},
                          {100, kMost, 1},
                          {kMost, 2, kMost / 2 + 1},
                          {kMost, 1, kMost}}) {
        EXPECT_EQ(math::CeilDivide(c.a, c.b), c.quotient) << c.a << " / " << c.b;
    }
}

}  // namespace
}  // namespace engine
