/*
 * Pins down what the save data holds on a new device and the exact text each default is saved as.
 * DefaultTexts is the single table of expected keys and values, and the tests use it for the saved
 * texts, the declaration order and the state after a reset. The remaining tests look at the loaded
 * values themselves and at the difference between resetting the data and clearing it. A new
 * PlayerData entry needs a row at the matching place in the table.
 */
#include <string>

#include "engine/platform/app_version.h"
#include "player_data_fixture.h"

namespace game {
namespace {

using PlayerDataDefaultsTest = testing::PlayerDataTest;

struct DefaultText {
    const char* key;
    // Holds only the inner value; ExpectDefaultTexts wraps it, so "1" for level is compared as
    // {"m_Version":"","m_Value":1}.
    std::string value;  // the JSON of m_Value
};

// Every key of a new device, in declaration order, with the text its default is saved as.
std::vector<DefaultText> DefaultTexts() {
    const std::string version(engine::AppVersion());
    // Only the text of a date is saved. Its dateTime member has no place in the JSON.
    const std::string date = R"({"dateTimeString":"2021-06-20 18:30:25"})";
    return {
        {"AppInfo", R"({"version":")" + version + R"("})"},
        {"level", "1"},
        {"Money", "0"},
        {"moneyAmountReceived", "0"},
        {"Settings", R"({"isVibrationEnabled":true,"isSoundEnabled":true,"isMusicEnabled":true})"},
        {"Inventory", "[]"},
        {"ItemsCategoriesData", "[]"},
        {"CurrentElement", "0"},
        {"ShowElement", R"({"showElement":false})"},
        {"ShowSkins", R"({"showSkins":false})"},
        {"SpawnIndex", "0"},
        {"EnemiesList", "[]"},
        {"CurrentSkin", "0"},
        {"EnemyHealth", "0"},
        {"CharInfo", R"({"levelHealth":1,"levelDamage":1,"levelAttackSpeed":1})"},
        {"DateTimeReward", date},
        {"DateTimeIncome", date},
        {"GeneratorOpenedItems", "[]"},
        {"GeneratorUsedItems", "[]"},
        {"GeneratorCombinationItems", "[]"},
        {"BossGeneratorOpenedItems", "[]"},
        {"BossGeneratorUsedItems", "[]"},
        {"BossGeneratorCombinationItems", "[]"},
        {"RevivesCount", "0"},
        {"Keys", "0"},
        {"GuaranteedChestRewards", "0"},
        {"WonLevelPay", R"({"level":0,"walletBefore":0})"},
    };
}

void ExpectDefaultTexts(const engine::KeyValueStore& store) {
    for (const DefaultText& expected : DefaultTexts()) {
        // An absent key reads as "<absent>", which no expected text equals, so a key that was not
        // saved fails here too.
        EXPECT_EQ(store.Get(expected.key).value_or("<absent>"),
                  R"({"m_Version":"","m_Value":)" + expected.value + "}")
            << expected.key;
    }
}

TEST_F(PlayerDataDefaultsTest, NewDeviceSavesEveryDefaultAsItsText) {
    PlayerData::Instance().SaveAll();
    ExpectDefaultTexts(store());
    // The loop above checks only the keys in the table; the equal count shows that nothing else
    // was written.
    EXPECT_EQ(store().Keys().size(), DefaultTexts().size());
}

TEST_F(PlayerDataDefaultsTest, EntriesAndStoredKeysFollowDeclarationOrder) {
    const auto entries = PlayerData::Instance().Entries();
    const auto texts = DefaultTexts();
    ASSERT_EQ(entries.size(), texts.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i]->Key(), texts[i].key);
        EXPECT_EQ(PlayerData::StoredKeys()[i], texts[i].key);
    }
}

TEST_F(PlayerDataDefaultsTest, NewDeviceStartsAtTheFirstLevelWithNothing) {
    PlayerData& data = PlayerData::Instance();
    EXPECT_EQ(data.level.Value(), 1);
    EXPECT_EQ(data.GetMoney(), 0);
    EXPECT_TRUE(data.settings.Value().isMusicEnabled);
    EXPECT_EQ(data.charInfo.Value().levelAttackSpeed, 1);
    EXPECT_TRUE(data.inventory.Value().empty());
    for (const save::Date& date : {data.dateTimeReward.Value(), data.dateTimeIncome.Value()}) {
        EXPECT_EQ(date.dateTimeString, "2021-06-20 18:30:25");
        EXPECT_EQ(date.dateTime, engine::DateTime::FromParts(2021, 6, 20, 18, 30, 25).value());
        // The default carries the moment twice, as a value and as text, and parsing the text has
        // to give the same value.
        const auto parsed = engine::DateTime::Parse(date.dateTimeString);
        ASSERT_TRUE(parsed.ok());
        EXPECT_EQ(parsed.value(), date.dateTime);
    }
    EXPECT_TRUE(data.pumpingEnabled);
    EXPECT_FALSE(data.IncomeShow);
    EXPECT_TRUE(store().Keys().empty()) << "loading writes nothing";
}

TEST_F(PlayerDataDefaultsTest, ResetDataLeavesEveryKeyAtItsDefaultText) {
    PlayerData& data = PlayerData::Instance();
    data.level.SetValue(9);
    data.SetMoney(250);
    // Changes the list in place; SaveAll then writes it, so the reset has a stored list to replace
    // as well as one in memory.
    data.enemiesList.MutableValue() = {ESkin::Pig, ESkin::Clown};
    data.SaveAll();

    // ResetData is static, yet the reference taken earlier must show the defaults afterwards, so
    // the reset has to act on the live object as well as on the store.
    PlayerData::ResetData();

    ExpectDefaultTexts(store());
    EXPECT_EQ(data.level.Value(), 1);
    EXPECT_EQ(data.GetMoney(), 0);
}

TEST_F(PlayerDataDefaultsTest, ClearAllEmptiesEveryKey) {
    PlayerData& data = PlayerData::Instance();
    data.SaveAll();
    data.level.SetValue(4);
    data.ClearAll();
    // Clearing gives the plain zero of int and not the default 1 of this entry. The default
    // returns only when a later load finds the empty text.
    EXPECT_EQ(data.level.Value(), 0);
    for (const std::string_view key : PlayerData::StoredKeys()) {
        EXPECT_EQ(Text(std::string(key)), "") << key;
    }
    // Restart replaces the world that holds the save data, so the older reference must not be used
    // after this call.
    EXPECT_EQ(Restart().level.Value(), 1);
}

}  // namespace
}  // namespace game
