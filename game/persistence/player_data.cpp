/*
 * Binds the save's entries to their keys, loads them and raises a level or balance that is too
 * low. The entries are listed three times, in StoredKeys, Setup and Entries, and a new one has to
 * be added to all three in the same place. Setup fills the members, and SaveAll and ClearAll then
 * reach them through Entries.
 */
#include "game/persistence/player_data.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/math/integer.h"
#include "game/persistence/soft_currency_analytics.h"

namespace game {
namespace {

// The store can hold any number (an old build, a damaged file, an edit by hand); the game reads
// one below its least as that least, and says so once.
int AtLeast(const std::string& what, int value, int least) {
    // The least itself passes silently: with least 1, a 1 stays 1, while 0 or -5 gives 1 and a
    // warning.
    if (value >= least) return value;
    engine::Log::Warning(what + " is " + std::to_string(value) + ", below " +
                         std::to_string(least) + "; it is read as " + std::to_string(least));
    return least;
}

// The raised number goes to memory only. The store keeps the old one until the entry is saved, so
// the warning can return on the next start.
void ReadAtLeast(StoredValue<int>& value, int least) {
    const int read = AtLeast("Stored value '" + value.Key() + "'", value.Value(), least);
    if (read != value.Value()) value.SetValue(read);
}

// An upgrade starts at level 1; its prices and effects count the levels bought after that.
void ReadUpgradeLevels(StoredValue<save::CharInfo>& value) {
    save::CharInfo& levels = value.MutableValue();
    // Pairs a member's name with its address, so the warning can tell which level was low. With
    // levelHealth 3 and levelDamage 0, only levelDamage is changed, to 1.
    const std::pair<const char*, int*> members[] = {{"levelHealth", &levels.levelHealth},
                                                    {"levelDamage", &levels.levelDamage},
                                                    {"levelAttackSpeed", &levels.levelAttackSpeed}};
    for (const auto& [name, level] : members) {
        *level = AtLeast("Stored value '" + value.Key() + "' member '" + name + "'", *level, 1);
    }
}

}  // namespace

const std::array<std::string_view, PlayerData::kEntryCount>& PlayerData::StoredKeys() {
    // A key too many does not compile, but a key too few leaves an empty view at the end of the
    // array.
    static constexpr std::array<std::string_view, kEntryCount> keys = {
        "AppInfo",
        "level",
        "Money",
        "moneyAmountReceived",
        "Settings",
        "Inventory",
        "ItemsCategoriesData",
        "CurrentElement",
        "ShowElement",
        "ShowSkins",
        "SpawnIndex",
        "EnemiesList",
        "CurrentSkin",
        "EnemyHealth",
        "CharInfo",
        "DateTimeReward",
        "DateTimeIncome",
        "GeneratorOpenedItems",
        "GeneratorUsedItems",
        "GeneratorCombinationItems",
        "BossGeneratorOpenedItems",
        "BossGeneratorUsedItems",
        "BossGeneratorCombinationItems",
        "RevivesCount",
        "Keys",
        "GuaranteedChestRewards",
        "WonLevelPay",
    };
    return keys;
}

// A braced pair builds a new StoredValue, whose constructor reads the store at once, and moves it
// into the member. The second part is used only when the stored text is absent, empty or
// unreadable.
void PlayerData::Setup() {
    using GeneratorList = std::vector<save::GeneratorData>;
    using CombinationList = std::vector<save::GeneratorCombinationData>;
    // The running version is just the default: an AppInfo already stored keeps the version it was
    // saved with.
    appInfo = {"AppInfo", save::AppInfo{.version = std::string(engine::AppVersion())}};
    level = {"level", 1};
    _money = {"Money", 0};
    moneyAmountReceived = {"moneyAmountReceived", 0};
    settings = {"Settings", save::Settings{}};
    inventory = {"Inventory", std::vector<save::ItemSaveData>{}};
    itemsCategoriesData = {"ItemsCategoriesData", std::vector<save::ItemsCategoryData>{}};
    currentElement = {"CurrentElement", 0};
    elementShow = {"ShowElement", save::Element{}};
    skinsShow = {"ShowSkins", save::Skins{}};
    spawnIndex = {"SpawnIndex", 0};
    enemiesList = {"EnemiesList", std::vector<ESkin>{}};
    currentSkin = {"CurrentSkin", 0};
    enemyHealth = {"EnemyHealth", 0.0f};
    charInfo = {"CharInfo", save::CharInfo{}};
    dateTimeReward = {"DateTimeReward", save::DefaultDate()};
    dateTimeIncome = {"DateTimeIncome", save::DefaultDate()};
    generatorOpenedItems = {"GeneratorOpenedItems", GeneratorList{}};
    generatorUsedItems = {"GeneratorUsedItems", GeneratorList{}};
    generatorCombinationItems = {"GeneratorCombinationItems", CombinationList{}};
    bossGeneratorOpenedItems = {"BossGeneratorOpenedItems", GeneratorList{}};
    bossGeneratorUsedItems = {"BossGeneratorUsedItems", GeneratorList{}};
    bossGeneratorCombinationItems = {"BossGeneratorCombinationItems", CombinationList{}};
    revivesCount = {"RevivesCount", 0};
    keysCount = {"Keys", 0};
    guaranteedChestRewardsReceived = {"GuaranteedChestRewards", 0};
    wonLevelPay = {"WonLevelPay", save::WonLevelPay{}};
    // These checks look at loaded values, so they have to follow the assignments above.
    ReadAtLeast(level, 1);
    ReadAtLeast(_money, 0);
    ReadUpgradeLevels(charInfo);
}

// With a balance of 100 and a value of -30, an outcome of 30 is reported against 100, then 70 is
// set and saved.
void PlayerData::SetMoney(int value) {
    const int balance = _money.Value();
    if (SoftCurrencyAnalytics* analytics = SoftCurrencyAnalytics::Instance()) {
        if (value < 0) {
            // Negating the lowest int would overflow; the saturating subtraction stops at the
            // highest int instead.
            analytics->TrackSoftOutcome(engine::math::SaturatingSubtract(0, value), balance);
        } else if (value > 0) {
            analytics->TrackSoftIncome(value, balance);
        }
    }
    // OnChanged listeners run inside SetValue, so they see the new balance before it is in the
    // store.
    _money.SetValue(engine::math::SaturatingAdd(balance, value));
    _money.Save();
}

// The pointers lead to this object's own members and must not outlive it. An entry left out would
// leave a null at the end, which SaveAll and ClearAll would dereference.
std::array<IStoredValue*, PlayerData::kEntryCount> PlayerData::Entries() {
    return {&appInfo,
            &level,
            &_money,
            &moneyAmountReceived,
            &settings,
            &inventory,
            &itemsCategoriesData,
            &currentElement,
            &elementShow,
            &skinsShow,
            &spawnIndex,
            &enemiesList,
            &currentSkin,
            &enemyHealth,
            &charInfo,
            &dateTimeReward,
            &dateTimeIncome,
            &generatorOpenedItems,
            &generatorUsedItems,
            &generatorCombinationItems,
            &bossGeneratorOpenedItems,
            &bossGeneratorUsedItems,
            &bossGeneratorCombinationItems,
            &revivesCount,
            &keysCount,
            &guaranteedChestRewardsReceived,
            &wonLevelPay};
}

void PlayerData::SaveAll() {
    for (IStoredValue* entry : Entries()) entry->Save();
}

void PlayerData::ClearAll() {
    for (IStoredValue* entry : Entries()) entry->Dispose();
}

void PlayerData::ResetData() {
    PlayerData& data = Instance();
    data.ClearAll();
    // Setup reads the store again, so clearing must come first: the emptied keys make it take its
    // defaults, such as level 1 where ClearAll left 0. SaveAll then replaces the empty texts.
    data.Setup();
    data.SaveAll();
}

}  // namespace game
