/*
 * Checks seeded random draws: a seed fixes the whole sequence, and float, integer and sphere draws
 * keep to their ranges while still reaching all parts of them. Each generator gets a constant
 * seed, so the statistical limits come out the same way on every run.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace engine {
namespace {

// Builds a new generator on each call, so two calls with one seed start from the same state.
std::vector<std::uint32_t> Draw(std::uint64_t seed, int count) {
    Random random(seed);
    std::vector<std::uint32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(random.NextUInt());
    return values;
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    EXPECT_EQ(Draw(42, 1000), Draw(42, 1000));
    EXPECT_NE(Draw(42, 1000), Draw(43, 1000));
    EXPECT_NE(Draw(0, 1000), Draw(1, 1000));

    // A draw is used up first, so Seed has to wind an advanced generator back to its start.
    Random reseeded(42);
    reseeded.NextUInt();
    reseeded.Seed(42);
    EXPECT_EQ(reseeded.NextUInt(), Draw(42, 1)[0]);
}

TEST(RandomTest, ValueStaysWithinZeroAndOneAndSpreadsOverIt) {
    Random random(7);
    double sum = 0.0;
    float low = 1.0f, high = 0.0f;
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        low = std::min(low, value);
        high = std::max(high, value);
        sum += value;
    }
    // Out of 100000 even draws about 100 fall below 0.001 and about 100 above 0.999, so both ends
    // are reached with room to spare.
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

TEST(RandomTest, FloatRangeStaysWithinItsEnds) {
    Random random(3);
    for (int i = 0; i < 10000; ++i) {
        const float value = random.Range(-2.5f, 4.0f);
        ASSERT_GE(value, -2.5f);
        ASSERT_LE(value, 4.0f);
    }
}

TEST(RandomTest, PointsInsideTheUnitSphereStayInsideAndReachEveryOctantAndTheRim) {
    Random random(5);
    std::set<int> octants;
    float farthest = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        const Vector3 point = random.InsideUnitSphere();
        const float length = std::sqrt(point.x * point.x + point.y * point.y + point.z * point.z);
        ASSERT_LE(length, 1.0f);
        farthest = std::max(farthest, length);
        // Packs the three signs into a number from 0 to 7: x > 0, y <= 0, z > 0 gives 1 + 0 + 4 =
        // 5.
        octants.insert((point.x > 0) + 2 * (point.y > 0) + 4 * (point.z > 0));
    }
    EXPECT_EQ(octants.size(), 8u);
    EXPECT_GT(farthest, 0.95f);
}

TEST(RandomTest, IntRangeIncludesMinExcludesMaxAndReachesEveryValue) {
    struct Case {
        int min, maxExclusive;
    };
    Random random(11);
    for (const Case& c : {Case{0, 10}, Case{-5, 5}, Case{3, 4}, Case{-2147483647 - 1, -2147483647},
                          Case{100, 103}}) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.maxExclusive));
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(c.min, c.maxExclusive);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.maxExclusive);
            seen.insert(value);
        }
        // The values are already known to lie in range, so for {0, 10} ten distinct ones mean that
        // none was missed. The case at the lowest int holds a single value, and its difference of
        // 1 does not overflow.
        EXPECT_EQ(static_cast<int>(seen.size()), c.maxExclusive - c.min);
    }
}

TEST(RandomTest, EmptyIntRangeGivesItsMin) {
    Random random(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    // A max below the min counts as empty too.
    EXPECT_EQ(random.Range(5, 2), 5);
}

}  // namespace
}  // namespace engine
