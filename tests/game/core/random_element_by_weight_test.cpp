/*
 * Checks the weighted pick along two paths. One passes a fixed draw, so that each table row pins
 * one boundary. The other passes a seeded engine::Random and measures how often the heavier item
 * comes up. Both hand the picker WeightOf, which is how it learns an Item's weight.
 */
#include "game/core/random_element_by_weight.h"

#include <gtest/gtest.h>

namespace game {
namespace {

struct Item {
    char name;
    float weight;
};
float WeightOf(const Item& item) {
    return item.weight;
}

TEST(RandomElementByWeightTest, PicksTheFirstItemWhoseRunningSumReachesTheDraw) {
    struct Case {
        std::vector<Item> items;
        float r;
        std::optional<char> expected;
    };
    // The draw is a share of the total weight. With weights 1 and 3, a draw of 0.25 gives 1, which
    // a's sum just reaches, while 0.26 gives 1.04 and falls to b. A weightless item loses even at
    // draw 0, unless all weigh nothing; then the first wins.
    const Case cases[] = {
        {{}, 0.5f, std::nullopt},
        {{{'a', 0}, {'b', 0}}, 0.7f, 'a'},
        {{{'a', 1}, {'b', 3}}, 0.25f, 'a'},
        {{{'a', 1}, {'b', 3}}, 0.26f, 'b'},
        {{{'a', 1}, {'b', 3}}, 1.0f, 'b'},
        {{{'a', 1}, {'b', 3}}, 0.0f, 'a'},
        {{{'a', 0}, {'b', 2}, {'c', 2}}, 0.0f, 'b'},
        {{{'a', 2}, {'b', 0}, {'c', 2}}, 0.5f, 'a'},
        {{{'a', 0}, {'b', 0}, {'c', 2}}, 0.0f, 'c'},
        {{{'a', 2}, {'b', 2}, {'c', 4}}, 0.6f, 'c'},
    };
    for (const Case& c : cases) {
        const auto picked = RandomElementByWeight(c.items, WeightOf, c.r);
        ASSERT_EQ(picked.has_value(), c.expected.has_value()) << c.r;
        if (picked) {
            EXPECT_EQ(picked->name, *c.expected) << c.r;
        }
    }
}

TEST(RandomElementByWeightTest, DrawsFollowTheWeights) {
    engine::Random random(42);
    const std::vector<Item> items = {{'a', 1}, {'b', 3}};
    int second = 0;
    for (int i = 0; i < 4000; ++i) {
        if (RandomElementByWeight(items, WeightOf, random)->name == 'b') ++second;
    }
    // The weights make b's share 3/4. Over 4000 draws the standard deviation is about 0.007, so
    // 0.03 leaves more than four of them.
    EXPECT_NEAR(second / 4000.0, 0.75, 0.03);
}

}  // namespace
}  // namespace game
