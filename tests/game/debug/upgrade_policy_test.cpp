/*
 * Runs ChooseUpgrade over a table of policies, offers and wallets, then checks which names
 * ParseUpgradePolicy accepts. Every table row becomes a test of its own and expects either the
 * type bought or an empty optional. Two offers, a cheap one and a dear one, are shared by several
 * rows, so their prices and levels decide more than one result.
 */
#include "game/debug/upgrade_policy.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace game {
namespace {

constexpr PumpingType kHealth = PumpingType::HEALTH;
constexpr PumpingType kDamage = PumpingType::DAMAGE;

struct Case {
    const char* name;
    UpgradePolicy policy;
    std::vector<UpgradeOffer> offers;
    int wallet;
    std::optional<PumpingType> bought;
};

class ChooseUpgradeTest : public ::testing::TestWithParam<Case> {};

TEST_P(ChooseUpgradeTest, BuysWhatThePolicyWants) {
    const Case& c = GetParam();
    EXPECT_EQ(ChooseUpgrade(c.policy, c.offers, c.wallet), c.bought);
}

// The numbers are price and level: a wallet of 99 cannot pay for this offer, a wallet of exactly
// 100 can.
const UpgradeOffer kDamageCheap{kDamage, 100, 1};
const UpgradeOffer kHealthDear{kHealth, 150, 2};

// Balanced, with damage at 400 and level 2 against health at 100 and level 4, wants damage: a
// wallet of 1000 buys it, while 300 buys nothing although it would pay for health. The lambda at
// the end makes name the test's suffix, so names must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Policies, ChooseUpgradeTest,
    ::testing::Values(
        Case{"none_buys_nothing", UpgradePolicy::None, {kDamageCheap, kHealthDear}, 1000, {}},
        Case{"nothing_offered", UpgradePolicy::Balanced, {}, 1000, {}},
        Case{"greedy_cheapest", UpgradePolicy::Greedy, {kHealthDear, kDamageCheap}, 1000, kDamage},
        Case{"greedy_takes_the_affordable_one",
             UpgradePolicy::Greedy,
             {{kDamage, 300, 4}, {kHealth, 150, 1}},
             200,
             kHealth},
        Case{"greedy_cannot_pay", UpgradePolicy::Greedy, {kDamageCheap, kHealthDear}, 99, {}},
        Case{"balanced_cheaper_at_like_levels",
             UpgradePolicy::Balanced,
             {kHealthDear, kDamageCheap},
             1000,
             kDamage},
        Case{"balanced_lagging_one_first",
             UpgradePolicy::Balanced,
             {{kDamage, 100, 1}, {kHealth, 400, 3}},
             1000,
             kDamage},
        Case{"balanced_lagging_even_when_dearer",
             UpgradePolicy::Balanced,
             {{kDamage, 400, 2}, {kHealth, 100, 4}},
             1000,
             kDamage},
        // Saves for the upgrade it wants rather than buying the other one.
        Case{"balanced_saves_up",
             UpgradePolicy::Balanced,
             {{kDamage, 400, 2}, {kHealth, 100, 4}},
             300,
             {}},
        Case{"balanced_one_offer", UpgradePolicy::Balanced, {kDamageCheap}, 100, kDamage}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

// Matching is case-sensitive. A name that is not known gives nullopt, which stays distinct from
// the valid policy None.
TEST(ParseUpgradePolicyTest, ReadsTheThreeNamesOnly) {
    EXPECT_EQ(ParseUpgradePolicy("none"), UpgradePolicy::None);
    EXPECT_EQ(ParseUpgradePolicy("greedy"), UpgradePolicy::Greedy);
    EXPECT_EQ(ParseUpgradePolicy("balanced"), UpgradePolicy::Balanced);
    EXPECT_EQ(ParseUpgradePolicy("Balanced"), std::nullopt);
    EXPECT_EQ(ParseUpgradePolicy(""), std::nullopt);
}

}  // namespace
}  // namespace game
