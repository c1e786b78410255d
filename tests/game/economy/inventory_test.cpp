/*
 * Checks which items a player owns, which one is selected per type and which is earned next. The
 * inventory records and a pointer per type sit in PlayerData, and each test starts the manager
 * over the small catalogue of the fixture. Granting an item goes through the pointer, which looks
 * for the first item not yet owned; selecting works on owned records and raises a static event.
 * Loops over cases install a new in-memory store each time, while the restart test keeps its store
 * on purpose.
 */
#include <gtest/gtest.h>

#include "engine/core/connection.h"
#include "inventory_fixture.h"

namespace game::testing {
namespace {

TEST_F(InventoryTest, FirstStartOwnsTheDefaultsSelectsTheFirstAndAddsOneCategoryPerType) {
    struct Case {
        const char* remote;
        int hatsPointer;
    };
    // The hats pointer starts at -1 under an empty configuration, and at 0 when isChestsAvailable
    // is 0 or 2.
    for (const Case& c : {Case{"{}", -1}, Case{R"({"isChestsAvailable": 0})", 0},
                          Case{R"({"isChestsAvailable": 2})", 0}}) {
        engine::KeyValueStore::InstallDevice(engine::KeyValueStore::InMemory());
        InventoryManager& inventory = Start(c.remote);
        EXPECT_EQ(Ids(inventory.Inventory()), (std::vector<std::string>{"ed", "sd"})) << c.remote;
        EXPECT_EQ(inventory.GetSelectedItemByType(ItemType::Elements)->id, "ed");
        EXPECT_EQ(inventory.GetSelectedItemByType(ItemType::Skins)->id, "sd");
        // Hats have no default item in the small catalogue, so none is owned or selected at first.
        EXPECT_FALSE(inventory.GetSelectedItemByType(ItemType::Hats));
        EXPECT_EQ(PlayerData::Instance().itemsCategoriesData.Value().size(), 3u);
        EXPECT_EQ(Pointer(ItemType::Elements), 0);
        EXPECT_EQ(Pointer(ItemType::Hats), c.hatsPointer) << c.remote;
    }
}

TEST_F(InventoryTest, ARestartKeepsOwnershipAndAddsNoSecondCategory) {
    InventoryManager& first = Start();
    first.AddSkinOnPoint(false);
    // No new store is installed between the two starts, so "s0" has to come through from the first
    // one.
    InventoryManager& second = Start();
    EXPECT_EQ(Ids(second.Inventory()), (std::vector<std::string>{"ed", "sd", "s0"}));
    EXPECT_EQ(PlayerData::Instance().itemsCategoriesData.Value().size(), 3u);
}

// A wiped save leaves the inventory owning nothing; starting afresh gives back what a first
// start gives, owned, selected and saved.
TEST_F(InventoryTest, StartingAfreshAfterAWipedSaveOwnsTheDefaultsAgain) {
    InventoryManager& inventory = Start();
    inventory.AddSkinOnPoint(false);
    // Moves the pointer off 0, so that finding 0 later shows it was really set back.
    inventory.MovePointer(ItemType::Elements, 3);
    PlayerData::ResetData();
    ASSERT_TRUE(inventory.Inventory().empty());
    // Needed after ResetData, which leaves the running manager with an empty inventory.
    inventory.StartAfresh();
    EXPECT_EQ(Ids(inventory.Inventory()), (std::vector<std::string>{"ed", "sd"}));
    EXPECT_EQ(inventory.GetSelectedItemByType(ItemType::Skins)->id, "sd");
    EXPECT_EQ(Pointer(ItemType::Elements), 0);
    EXPECT_EQ(PlayerData::Instance().itemsCategoriesData.Value().size(), 3u);
    EXPECT_EQ(
        StoredValue<std::vector<save::ItemSaveData>>("Inventory", std::vector<save::ItemSaveData>{})
            .Value()
            .size(),
        2u)
        << "saved, not only in memory";
}

TEST_F(InventoryTest, PointerSkipsOwnedItemsWrapsAndStoresWhereItStopped) {
    struct Case {
        int pointer;
        std::vector<std::string> owned;
        const char* expected;  // "" for none
        int storedPointer;
    };
    // The search wraps round the five skins: from 3, with s3 and s4 owned, it goes 3, 4, 0 and
    // stores 0. When all five are owned it finds none and the pointer keeps its 2.
    const Case cases[] = {
        {0, {}, "s0", 0},
        {0, {"s0", "s1"}, "s2", 2},
        {7, {}, "s2", 2},  // five items, pointer 7: the search starts at index 2
        {3, {"s3", "s4"}, "s0", 0},
        {-1, {}, "s0", -1},  // a pointer of -1 whose first free item is at 0 stays -1
        {-1, {"s0"}, "s1", 1},
        {2, {"s0", "s1", "s2", "s3", "s4"}, "", 2},
    };
    for (const Case& c : cases) {
        engine::KeyValueStore::InstallDevice(engine::KeyValueStore::InMemory());
        InventoryManager& inventory = Start();
        for (const std::string& id : c.owned) Own(inventory, id);
        // Set after the grants, so each search starts from the pointer given in the row.
        inventory.MovePointer(ItemType::Skins, c.pointer);
        // This is more than a read: it also stores the index where the search stopped. It grants
        // nothing.
        const auto item = inventory.GetItemOnPointer(ItemType::Skins);
        EXPECT_EQ(item ? item->id : "", c.expected) << "pointer " << c.pointer;
        EXPECT_EQ(Pointer(ItemType::Skins), c.storedPointer) << "pointer " << c.pointer;
    }
}

TEST_F(InventoryTest, AnElementIsLockedOnceThePlayerOwnsOneFewerThanTheRewardStart) {
    struct Case {
        const char* remote;
        int extraOwned;  // beside the default element
        bool locked;
    };
    // The default element counts as owned, so the last row has 1 owned = 2 - 1 and locks the very
    // next element. With isElementUnlockedWithAds at 0 the same 3 owned as in the first row lock
    // nothing.
    const Case cases[] = {
        {"{}", 2, true},   // 3 owned = elementRewardStartFrom 4 - 1
        {"{}", 1, false},  // one fewer
        {R"({"isElementUnlockedWithAds": 0})", 2, false},
        {R"({"elementRewardStartFrom": 2})", 0, true},
    };
    for (const Case& c : cases) {
        engine::KeyValueStore::InstallDevice(engine::KeyValueStore::InMemory());
        InventoryManager& inventory = Start(c.remote);
        for (int i = 0; i < c.extraOwned; ++i) inventory.AddElementOnPoint();
        // The grants above may have set the flag already; clearing it makes the check below speak
        // for the last grant only.
        PlayerData::Instance().elementShow.SetValue({});
        const auto granted = inventory.AddElementOnPoint();
        ASSERT_TRUE(granted);
        // A new record goes to the end of the inventory, which is why back() is the item just
        // granted.
        EXPECT_EQ(inventory.Inventory().back().id, granted->id);
        EXPECT_EQ(inventory.Inventory().back().isRewarded, c.locked) << c.remote << c.extraOwned;
        EXPECT_TRUE(PlayerData::Instance().elementShow.Value().showElement);
    }
}

TEST_F(InventoryTest, SavingAnOwnedItemAgainUnlocksItAndKeepsItsSelection) {
    InventoryManager& inventory = Start();
    // Passing true grants the skin locked, seen as isRewarded on its record.
    const auto skin = inventory.AddSkinOnPoint(true);
    ASSERT_TRUE(skin);
    inventory.SelectItem(*skin);
    ASSERT_TRUE(inventory.Inventory().back().isRewarded);
    inventory.UnlockItem(*skin);
    EXPECT_FALSE(inventory.Inventory().back().isRewarded);
    EXPECT_TRUE(inventory.Inventory().back().isSelected);
    // Still ed, sd and s0: saving an owned item changes its record and adds no second one.
    EXPECT_EQ(inventory.Inventory().size(), 3u);
}

// Collects the ids raised by OnItemSelected; its length shows how often the event fired.
struct Selections {
    std::vector<std::string> ids;
    void OnSelected(const std::string& id) { ids.push_back(id); }
};

TEST_F(InventoryTest, SelectingAnOwnedSkinClearsOnlyOtherSkinsAndRaisesOnce) {
    InventoryManager& inventory = Start();
    const auto skin = inventory.AddSkinOnPoint(false);
    inventory.AddHatOnPoint();
    Selections selections;
    // The event is static and so not tied to one manager. The connection is declared after
    // selections and is destroyed first, before the object it calls.
    const engine::Connection heard =
        InventoryManager::OnItemSelected.Subscribe<&Selections::OnSelected>(&selections);
    inventory.SelectItem(*skin);

    EXPECT_EQ(selections.ids, std::vector<std::string>{"s0"});
    EXPECT_EQ(inventory.GetSelectedItemByType(ItemType::Skins)->id, "s0");
    EXPECT_EQ(inventory.GetSelectedItemByType(ItemType::Elements)->id, "ed");
    // No SelectItem call is made for a hat here; "h0" counts as selected once it has been granted,
    // and choosing a skin leaves it so.
    EXPECT_EQ(inventory.GetSelectedItemByType(ItemType::Hats)->id, "h0");
}

TEST_F(InventoryTest, SelectingAnItemNotOwnedKeepsTheTypesSelection) {
    InventoryManager& inventory = Start();
    Selections selections;
    const engine::Connection heard =
        InventoryManager::OnItemSelected.Subscribe<&Selections::OnSelected>(&selections);
    // "s3" is in the catalogue but not owned: no event is raised and "sd" stays selected.
    inventory.SelectItem(Item("s3", ItemType::Skins));
    EXPECT_TRUE(selections.ids.empty());
    EXPECT_EQ(inventory.GetSelectedItemByType(ItemType::Skins)->id, "sd");
}

TEST_F(InventoryTest, RecordsOfItemsGoneFromTheCatalogueAreIgnored) {
    InventoryManager& inventory = Start();
    auto records = inventory.Inventory();
    // Placed first, so a lookup that simply took the first skin record would come upon it before
    // "sd".
    records.insert(records.begin(), {"retired", ItemType::Skins, true, false});
    inventory.SetInventory(records);
    EXPECT_EQ(inventory.GetSelectedItemByType(ItemType::Skins)->id, "sd");
    EXPECT_EQ(Ids(inventory.GetInventoryByType(ItemType::Skins)), std::vector<std::string>{"sd"});
    EXPECT_EQ(inventory.GetDefaultItemId(ItemType::Skins), "sd");
}

TEST_F(InventoryTest, ATypeWithoutAStackHasNothingToEarn) {
    InventoryManager& inventory = Start();
    // The small catalogue adds hats last, so the last stack is theirs. A missing stack gives an
    // empty result, both for looking and for granting.
    inventory.itemsStacks.pop_back();  // no hats
    EXPECT_FALSE(inventory.GetItemOnPointer(ItemType::Hats));
    EXPECT_FALSE(inventory.AddHatOnPoint());
}

// Defaults come before earned items. Repeats are dropped within each list, and the order of the
// first appearances is kept.
TEST(ItemsStackTest, ListsDropRepeatedIdsKeepingTheFirst) {
    ItemsStack stack;
    stack.defaultItemsData = {Item("a", ItemType::Hats), Item("a", ItemType::Hats)};
    stack.itemsData = {Item("b", ItemType::Hats), Item("c", ItemType::Hats),
                       Item("b", ItemType::Hats)};
    std::vector<std::string> ids;
    for (const ItemData& item : stack.AllItemsData()) ids.push_back(item.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace game::testing
