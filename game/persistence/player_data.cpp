#include "game/persistence/player_data.h"

#include "game/persistence/soft_currency_analytics.h"

namespace game {

const std::array<std::string_view, PlayerData::kEntryCount>& PlayerData::StoredKeys() {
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
    };
    return keys;
}

void PlayerData::Setup() {
    using GeneratorList = std::vector<save::GeneratorData>;
    using CombinationList = std::vector<save::GeneratorCombinationData>;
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
}

void PlayerData::SetMoney(int value) {
    const int balance = _money.Value();
    if (SoftCurrencyAnalytics* analytics = SoftCurrencyAnalytics::Instance()) {
        if (value < 0) {
            analytics->TrackSoftOutcome(-value, balance);
        } else if (value > 0) {
            analytics->TrackSoftIncome(value, balance);
        }
    }
    _money.SetValue(balance + value);
    _money.Save();
}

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
            &guaranteedChestRewardsReceived};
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
    data.Setup();
    data.SaveAll();
}

}  // namespace game
