#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/core/e_skin.h"
#include "game/core/singleton.h"
#include "game/persistence/app_info.h"
#include "game/persistence/char_info.h"
#include "game/persistence/date.h"
#include "game/persistence/generator_save_data.h"
#include "game/persistence/inventory_save_data.h"
#include "game/persistence/settings.h"
#include "game/persistence/stored_value.h"
#include "game/persistence/won_level_pay_data.h"

namespace game {

// Everything the game keeps on the device, each entry under its own key. Setup loads all of them
// once; afterwards they live in memory and each owner saves its entry when it decides to.
class PlayerData : public Singleton<PlayerData> {
public:
    static constexpr int kEntryCount = 27;
    // The store keys of the entries, in declaration order: for tools that read the store
    // without loading it.
    static const std::array<std::string_view, kEntryCount>& StoredKeys();

    StoredValue<save::AppInfo> appInfo;
    StoredValue<int> level;
    // Money sits between these two; it is reached through Money(), GetMoney and SetMoney.
    StoredValue<int> moneyAmountReceived;
    StoredValue<save::Settings> settings;
    StoredValue<std::vector<save::ItemSaveData>> inventory;
    StoredValue<std::vector<save::ItemsCategoryData>> itemsCategoriesData;
    StoredValue<int> currentElement;
    StoredValue<save::Element> elementShow;
    StoredValue<save::Skins> skinsShow;
    StoredValue<int> spawnIndex;  // assigned in memory only, so every start begins at 0
    StoredValue<std::vector<ESkin>> enemiesList;
    StoredValue<int> currentSkin;
    StoredValue<float> enemyHealth;
    StoredValue<save::CharInfo> charInfo;
    StoredValue<save::Date> dateTimeReward;
    StoredValue<save::Date> dateTimeIncome;
    StoredValue<std::vector<save::GeneratorData>> generatorOpenedItems;
    StoredValue<std::vector<save::GeneratorData>> generatorUsedItems;
    StoredValue<std::vector<save::GeneratorCombinationData>> generatorCombinationItems;
    StoredValue<std::vector<save::GeneratorData>> bossGeneratorOpenedItems;
    StoredValue<std::vector<save::GeneratorData>> bossGeneratorUsedItems;
    StoredValue<std::vector<save::GeneratorCombinationData>> bossGeneratorCombinationItems;
    StoredValue<int> revivesCount;
    StoredValue<int> keysCount;
    StoredValue<int> guaranteedChestRewardsReceived;
    StoredValue<save::WonLevelPay> wonLevelPay;

    // Not stored. True while the advert-paid upgrade waits for its clock.
    bool pumpingEnabled = true;
    // Not stored. The offline-income panel has been shown since the app started.
    bool IncomeShow = false;

    // Readable by all and listened to; changed only through SetMoney.
    StoredValue<int>& Money() { return _money; }
    int GetMoney() const { return _money.Value(); }
    // value is a change, not a balance: it is reported, applied and saved (a change of 0 is
    // saved without a report). The balance stops at the ends of int instead of wrapping.
    void SetMoney(int value);

    // Every entry in declaration order.
    std::array<IStoredValue*, kEntryCount> Entries();
    void SaveAll();
    // Every key is left holding the empty text and every value its type's zero.
    void ClearAll();
    // Clears the save and writes fresh defaults. Listeners of the old entries are not carried
    // over; the caller reloads the level afterwards.
    static void ResetData();

protected:
    void Setup() override;

private:
    StoredValue<int> _money;
};

}  // namespace game
