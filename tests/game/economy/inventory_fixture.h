#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/economy/inventory_manager.h"
#include "game/persistence/player_data.h"
#include "tests/support/test_boot.h"

namespace game::testing {

inline ItemData Item(const std::string& id, ItemType type) {
    ItemData item;
    item.id = id;
    item.itemType = type;
    item.elementType = type == ItemType::Elements ? EElement::Fire : EElement::None;
    item.skin = type == ItemType::Skins ? ESkin::Hero : ESkin::None;
    return item;
}

// A small catalogue: per type the ids "<t>d" (owned from the start; none for hats) and
// "<t>0".."<t>4" (earned in that order), t being e, s or h.
inline ItemsStacks SmallCatalogue() {
    ItemsStacks stacks;
    for (const auto& [type, prefix] :
         {std::pair{ItemType::Elements, "e"}, std::pair{ItemType::Skins, "s"},
          std::pair{ItemType::Hats, "h"}}) {
        auto stack = std::make_shared<ItemsStack>();
        stack->itemType = type;
        if (type != ItemType::Hats)
            stack->defaultItemsData.push_back(Item(prefix + std::string("d"), type));
        for (int i = 0; i < 5; ++i)
            stack->itemsData.push_back(Item(prefix + std::to_string(i), type));
        stacks.push_back(std::move(stack));
    }
    return stacks;
}

// A world over an in-memory store with the publishing SDK running on a given remote
// configuration, and the inventory manager over the small catalogue.
class InventoryTest : public ::testing::Test {
protected:
    ~InventoryTest() override {
        world_.reset();
        ItemsCatalogue::Install({});
    }

    InventoryManager& Start(const std::string& remoteJson = "{}") {
        world_.reset();
        world_ = std::make_unique<engine::World>();
        boot_.Start(*world_, boot_.Configuration(), remoteJson);
        ItemsCatalogue::Install(SmallCatalogue());
        return InventoryManager::Instance();
    }

    static std::vector<std::string> Ids(const std::vector<save::ItemSaveData>& records) {
        std::vector<std::string> ids;
        for (const auto& record : records) ids.push_back(record.id);
        return ids;
    }
    static int Pointer(ItemType type) {
        for (const auto& category : PlayerData::Instance().itemsCategoriesData.Value()) {
            if (category.itemType == type) return category.pointerPosition;
        }
        return -99;
    }
    // Grants an item of the catalogue without moving the pointer.
    static void Own(InventoryManager& inventory, const std::string& id) {
        inventory.UnlockItem(inventory.AllItems().at(id));
    }

    testing_support::TestBoot boot_{"inventory"};
    std::unique_ptr<engine::World> world_;
    engine::LogCapture log_;
};

}  // namespace game::testing
