/*
 * Checks stepped growth on its own, then the prices, health and damage that are built on it. The
 * first three tests hold SteppedProgression against hand-written tables, against a step-by-step
 * walk and at the limits of int. The PumpingTest cases load JSON records through Start, put levels
 * and money into the PlayerData singleton, and read the outcome from the controllers, from
 * buttons_ or from the captured log. PlayerData is shared state: what a test writes there before a
 * call decides the price or stat it gets back.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/json/json.h"
#include "game/combat/stepped_progression.h"
#include "pumping_fixture.h"

namespace game::testing {
namespace {

// A progression lists the start, the first increment, the number of steps between raises and the
// size of a raise. For {10, 2, 3, 1} three steps add 2 each and reach 16; the next three add 3
// each, so the fourth step gives 19.
TEST(SteppedProgressionTest, IncrementsGrowEveryStepSteps) {
    struct Case {
        SteppedProgression<int> progression;
        std::vector<int> values;  // after 0, 1, 2, ... steps
    };
    const Case cases[] = {
        {{100, 50, 2, 25}, {100, 150, 200, 275, 350}},
        {{10, 2, 3, 1}, {10, 12, 14, 16, 19, 22}},
        {{5, 1, 0, 4}, {5, 10, 15}},  // step 0: the increment grows once, at the first step
    };
    for (const Case& c : cases) {
        for (int n = 0; n < static_cast<int>(c.values.size()); ++n) {
            EXPECT_EQ(c.progression.ValueAfter(n), c.values[n]) << "after " << n;
        }
    }
    // The fourth step is the first to use the raised increment of 3. With no steps taken there is
    // no last increment, so the answer is 0. The extra parentheses keep the commas inside the
    // braces from splitting the macro's arguments.
    EXPECT_EQ((SteppedProgression<int>{10, 2, 3, 1}.LastIncrementAt(4)), 3);
    EXPECT_EQ((SteppedProgression<int>{10, 2, 3, 1}.LastIncrementAt(0)), 0);
}

// The growth as designers describe it, one step after another.
template <class T>
T WalkSteps(const SteppedProgression<T>& p, int steps, T* lastUp = nullptr) {
    // The slow reference that ValueAfter and LastIncrementAt must match. Since last starts as T{},
    // a count of zero or less skips the loop and gives the start value with a last increment of 0.
    T value = p.start, increment = p.up, last{};
    int counter = p.step;
    for (int i = 0; i < steps; ++i) {
        // The counter is tested before it is lowered, so a raise lands on the step after p.step
        // plain ones. With step 0 it fires at once, then the counter drops to -1 and does not
        // return to 0 in these runs. A negative step such as -2 starts below zero, so the
        // increment stays as it was.
        if (counter == 0) {
            increment += p.upStep;
            counter = p.step;
        }
        --counter;
        value += increment;
        last = increment;
    }
    if (lastUp) *lastUp = last;
    return value;
}

TEST(SteppedProgressionTest, AnyNumberOfStepsGivesWhatWalkingThemGives) {
    // Besides ordinary growth the list holds a zero and a negative step, a start and increment of
    // 0, an increment that climbs from -4 past zero, and one that sinks from 2 below zero. In the
    // last two the value turns round partway through the walk.
    const SteppedProgression<int> ints[] = {{100, 50, 2, 25}, {10, 2, 3, 1}, {5, 1, 0, 4},
                                            {7, 3, -2, 9},    {0, 0, 1, 1},  {50, -4, 4, 3},
                                            {1, 2, 17, -1}};
    for (const auto& p : ints) {
        // Negative counts must act like no steps at all, so the range begins at -3.
        for (int steps = -3; steps <= 300; ++steps) {
            int lastUp = 0;
            const int walked = WalkSteps(p, steps, &lastUp);
            // An ASSERT ends the test at the first mismatch; one wrong formula would otherwise
            // report up to 304 times per progression.
            ASSERT_EQ(p.ValueAfter(steps), walked) << p.start << "/" << p.step << " " << steps;
            ASSERT_EQ(p.LastIncrementAt(steps), lastUp) << p.start << "/" << p.step << " " << steps;
        }
    }
    const SteppedProgression<float> floats[] = {
        {8, 1.5f, 5, 0.5f}, {120, 15, 5, 5}, {1, 0.25f, 0, 2}};
    for (const auto& p : floats) {
        for (int steps = 0; steps <= 300; ++steps) {
            float lastUp = 0;
            const float walked = WalkSteps(p, steps, &lastUp);
            // Adding increments one by one may round differently from computing the sum directly,
            // so floats are compared within a few units in the last place.
            ASSERT_FLOAT_EQ(p.ValueAfter(steps), walked) << p.start << " " << steps;
            ASSERT_FLOAT_EQ(p.LastIncrementAt(steps), lastUp) << p.start << " " << steps;
        }
    }
}

TEST(SteppedProgressionTest, StepsInTheBillionsCostNothingAndIntsStopAtTheirEnds) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    // Results outside the int range must stay at its ends instead of wrapping round. The second
    // row adds 50 fifty million times: 2500000100 is above 2147483647, so the value is the maximum
    // while the last increment is still 50. In the last row the step interval itself is the
    // maximum, and with zero increments the value must remain 3.
    const struct {
        SteppedProgression<int> progression;
        int steps, value, lastUp;
    } cases[] = {
        {{100, 50, 5, 25}, kMost, kMost, kMost},
        {{100, 50, 0, 0}, 50000000, kMost, 50},
        {{100, -50, 5, -25}, kMost, kLeast, kLeast},
        {{kMost, 1, 1, 0}, 1, kMost, 1},
        {{3, 0, kMost, 0}, kMost, 3, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.progression.ValueAfter(c.steps), c.value) << c.steps;
        EXPECT_EQ(c.progression.LastIncrementAt(c.steps), c.lastUp) << c.steps;
    }
    // In the formula w counts the full blocks of five steps and r the steps left over, here
    // 429496729 and 2. Block k adds 15 + 5·k per step, counting k from 0. Unlike the int cases,
    // the float result goes on past the int range.
    const SteppedProgression<float> boss{120, 15, 5, 5};
    // 120 + 15·n + 5·(5·w·(w − 1)/2 + w·r) with n = 2^31 − 1 = 5·w + r.
    EXPECT_FLOAT_EQ(boss.ValueAfter(kMost), 2305843033909756015.0f);
}

// By level, damage from this record runs 10, 12, 14, 16, 19, 22 and either price runs 100, 150,
// 200, 275, 350. Both prices share the same four numbers, so a test that must tell them apart
// gives the two upgrades different levels.
constexpr const char* kPlayer =
    R"({"timeStartingReward": 300, "showElementsUI": 2, "initialHealth": 100,
        "initialDamage": 10, "damageUp": 2, "damageStep": 3, "damageUpStep": 1,
        "levelStartDamage": 2, "levelStartHealth": 3,
        "priceDamageStart": 100, "priceUpLevelDamage": 50, "priceStepDamage": 2,
        "priceUpStepDamage": 25, "priceHealthStart": 100, "priceUpLevelHealth": 50,
        "priceStepHealth": 2, "priceUpStepHealth": 25, "healthUp": 20, "healthStep": 5,
        "healthUpStep": 5})";

constexpr const char* kBoss =
    R"({"damageStart": 8, "damageUp": 1.5, "damageStep": 5, "damageUpStep": 0.5,
        "healthStart": 120, "healthUp": 15, "healthStep": 5, "healthUpStep": 5,
        "reviveDamageMultiplier": 0.7, "reviveMinMultiplier": 0.5})";

TEST_F(PumpingTest, PricesAndEffectsFollowTheUpgradeLevels) {
    PlayerPumpingController& pumping = Start(kPlayer);
    std::vector<int> healthPrices;
    // Level 1 is the base, so level n has taken n - 1 steps: level 4 costs 100 + 50 + 50 + 75 =
    // 275.
    for (int level = 1; level <= 5; ++level) {
        PlayerData::Instance().charInfo.MutableValue().levelHealth = level;
        healthPrices.push_back(pumping.CalculatePrice(PumpingType::HEALTH));
    }
    EXPECT_EQ(healthPrices, (std::vector<int>{100, 150, 200, 275, 350}));

    std::vector<float> damage;
    for (int level = 1; level <= 6; ++level) {
        PlayerData::Instance().charInfo.MutableValue().levelDamage = level;
        damage.push_back(pumping.GetDamage());
    }
    EXPECT_EQ(damage, (std::vector<float>{10, 12, 14, 16, 19, 22}));
    // 19 is the damage at level 5, so this line comes from one of the six GetDamage calls above.
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "DAMAGE: 19"));
}

TEST_F(PumpingTest, BuyingALevelPaysTheLastPriceAndReturnsWhatItAdds) {
    PlayerPumpingController& pumping = Start(kPlayer);
    PlayerData& data = PlayerData::Instance();
    data.SetMoney(500);
    data.charInfo.MutableValue().levelDamage = 4;
    EXPECT_EQ(pumping.CalculatePrice(PumpingType::DAMAGE), 275);
    // Going from level 4 to 5 lifts damage from 16 to 19, and the call returns that difference,
    // not the new total. The price is the one for the level before the purchase, so 500 - 275
    // leaves 225.
    EXPECT_EQ(pumping.SetDamage(true), 3.0f);
    EXPECT_EQ(data.GetMoney(), 225);
    EXPECT_EQ(data.charInfo.Value().levelDamage, 5);
    // Level 5 to 6 takes damage from 19 to 22, so the second purchase also returns 3.
    EXPECT_EQ(pumping.SetDamage(false), 3.0f);  // the advert path leaves the wallet
    EXPECT_EQ(data.GetMoney(), 225);
}

TEST_F(PumpingTest, TheMostExpensiveUnaffordableButtonOffersTheAdvert) {
    struct Case {
        int money;
        bool allButtons;
        std::vector<std::tuple<PumpingType, int, bool>> buttons;
    };
    // With no money both buttons are out of reach, yet only the dearer one, health at 200, carries
    // the advert flag. setAllButtonReward gives it to both, and with 1000 in hand neither needs
    // it.
    const Case cases[] = {
        {0, false, {{PumpingType::DAMAGE, 150, false}, {PumpingType::HEALTH, 200, true}}},
        {0, true, {{PumpingType::DAMAGE, 150, true}, {PumpingType::HEALTH, 200, true}}},
        {1000, false, {{PumpingType::DAMAGE, 150, false}, {PumpingType::HEALTH, 200, false}}},
    };
    for (const Case& c : cases) {
        std::string player = kPlayer;
        // Position 1 is just after the opening brace, so the new key becomes the first member and
        // its trailing comma joins it to the rest.
        if (c.allButtons) player.insert(1, "\"setAllButtonReward\": true, ");
        PlayerPumpingController& pumping = Start(player);
        PlayerData& data = PlayerData::Instance();
        data.level.SetValue(3);
        // Health is at level 3 and damage at level 2, which makes the prices 200 and 150 and so
        // leaves a single dearest button.
        data.charInfo.MutableValue() = {3, 2, 1};
        // SetMoney adds to the balance, so the difference is passed to land on exactly c.money
        // whatever the previous case left.
        data.SetMoney(c.money - data.GetMoney());
        buttons_.clear();
        pumping.Show();
        EXPECT_EQ(buttons_, c.buttons) << c.money << c.allButtons;
    }
}

TEST_F(PumpingTest, AfterAnAdvertPaidUpgradeNoAdvertIsOfferedUntilTheCoolDownEnds) {
    PlayerPumpingController& pumping = Start(kPlayer);
    PlayerData::Instance().level.SetValue(3);
    // Stamps the current time as the start of the cool-down; the later SetClock call moves the
    // time on without waiting.
    pumping.SetDate();
    buttons_.clear();
    pumping.Show();
    // Index 1 is the second button announced, and at() throws if Show announced fewer than two.
    EXPECT_FALSE(std::get<2>(buttons_.at(1)));  // cooling down
    SetClock("2026-06-01 12:05:01");            // 301 s later
    buttons_.clear();
    pumping.Show();
    EXPECT_TRUE(std::get<2>(buttons_.at(1)));
}

TEST_F(PumpingTest, AnUnreadableRewardDateCountsAsTheDefaultDateWithOneWarning) {
    PlayerPumpingController& pumping = Start(kPlayer);
    PlayerData& data = PlayerData::Instance();
    data.dateTimeReward.SetValue({{}, "22/06/2026 10:00"});
    // Set to true first, so that finding it false below proves ControlDateTime switched it off.
    data.pumpingEnabled = true;
    pumping.ControlDateTime();
    EXPECT_FALSE(data.pumpingEnabled);
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "DateTimeReward"));
}

TEST_F(PumpingTest, TheBossGrowsWithTheLevelAndWeakensWithRevives) {
    Start(kPlayer, kBoss);
    EnemyPumpingController& boss = *EnemyPumpingController::Instance();
    struct Case {
        int level, revives;
        float health, damage;
    };
    // At level 3 two steps have been taken: 120 + 2·15 = 150 health and 8 + 2·1.5 = 11 damage.
    // Revives lower the damage and leave health alone. Applying 0.7 twice would give 0.49, which
    // is under reviveMinMultiplier, so two revives use 0.5 and 8 becomes 4.
    for (const Case& c :
         {Case{1, 0, 120, 8}, Case{3, 0, 150, 11}, Case{1, 1, 120, 8 * 0.7f}, Case{1, 2, 120, 4}}) {
        PlayerData::Instance().level.SetValue(c.level);
        PlayerData::Instance().revivesCount.SetValue(c.revives);
        EXPECT_FLOAT_EQ(boss.GetHealth(), c.health) << c.level << "/" << c.revives;
        EXPECT_FLOAT_EQ(boss.GetDamage(), c.damage) << c.level << "/" << c.revives;
    }
}

TEST_F(PumpingTest, ARemoteUpgradeRecordKeepsTheAuthoredValuesItDoesNotCarry) {
    const struct {
        const char* player;
        const char* enemy;
        float health, damage, bossHealth, bossDamage;
        int healthPrice, warnings;
    } cases[] = {
        {"not a record", "[1, 2]", 100, 10, 120, 8, 100, 2},
        {R"({"initialHealth": "lots"})", R"({"healthStart": true})", 100, 10, 120, 8, 100, 2},
        {R"({"initialHealth": 250})", R"({"healthStart": 300})", 250, 10, 300, 8, 100, 0},
        {"{}", "{}", 100, 10, 120, 8, 100, 0},
    };
    // The rows cover text that is no record, a field of the wrong type, a record with one good
    // field, and an empty one. An unusable record gives way to the authored one as a whole; a
    // usable one replaces just the fields it carries, so health becomes 250 while damage stays 10.
    for (const auto& c : cases) {
        PlayerPumpingController& pumping = Start(c.player, c.enemy);
        // The authored records are installed after Start and the log is cleared after that, so the
        // controllers must read and check the remote text when first asked for a value, not while
        // starting.
        DefaultRemoteData& defaults = *DefaultRemoteData::Instance();
        auto player = std::make_shared<PlayerPumpingSetup>();
        player->data = engine::json::FromJson<PlayerPumpingData>(kPlayer).value();
        defaults.playerPumpingSetup = player;
        auto enemy = std::make_shared<EnemyPumpingSetup>();
        enemy->data = engine::json::FromJson<EnemyPumpingData>(kBoss).value();
        defaults.enemyPumpingSetup = enemy;
        log_.Clear();

        EnemyPumpingController& boss = *EnemyPumpingController::Instance();
        EXPECT_FLOAT_EQ(pumping.GetHealth(), c.health) << c.player;
        EXPECT_FLOAT_EQ(pumping.GetDamage(), c.damage) << c.player;
        EXPECT_EQ(pumping.CalculatePrice(PumpingType::HEALTH), c.healthPrice) << c.player;
        EXPECT_FLOAT_EQ(boss.GetHealth(), c.bossHealth) << c.enemy;
        EXPECT_FLOAT_EQ(boss.GetDamage(), c.bossDamage) << c.enemy;
        // Five getter calls must still give one warning per bad record: 2 when the player and
        // enemy texts are both unusable, 0 when both can be read.
        EXPECT_EQ(log_.Count(engine::LogLevel::Warning), c.warnings) << c.player;
    }
}

TEST_F(PumpingTest, ARemotePriceBelowZeroIsRefusedByNameForTheAuthoredRecord) {
    // The start, the increment and the raise of either price can each push it below zero, so each
    // is tried alone.
    const char* fields[] = {"priceDamageStart", "priceUpLevelDamage", "priceUpStepDamage",
                            "priceHealthStart", "priceUpLevelHealth", "priceUpStepHealth"};
    for (const char* field : fields) {
        // The number is the lowest int, which still parses as one, so the refusal has to come from
        // the range check and not from the JSON reader.
        PlayerPumpingController& pumping =
            Start(std::string(R"({"initialHealth": 250, ")") + field + R"(": -2147483648})");
        auto player = std::make_shared<PlayerPumpingSetup>();
        player->data = engine::json::FromJson<PlayerPumpingData>(kPlayer).value();
        DefaultRemoteData::Instance()->playerPumpingSetup = player;
        log_.Clear();
        // Health and damage both at level 3 give 100 + 50 + 50 = 200 for either price and 100 +
        // 2·20 = 140 health.
        PlayerData::Instance().charInfo.MutableValue() = {3, 3, 1};
        EXPECT_EQ(pumping.CalculatePrice(PumpingType::HEALTH), 200) << field;
        EXPECT_EQ(pumping.CalculatePrice(PumpingType::DAMAGE), 200) << field;
        EXPECT_FLOAT_EQ(pumping.GetHealth(), 140) << field;  // authored, not the remote 250
        // One bad price discards the whole remote record, and the three calls above must report it
        // once between them.
        EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1) << field;
        EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning,
                                  std::string(field) + " must be 0 or more, not -2147483648"))
            << field;
    }
}

}  // namespace
}  // namespace game::testing
