/*
 * Sets up the inventory screens over a catalogue whose size a test chooses, and finds the cells
 * and scrolls they build. StartInventory makes the catalogue, passes it to StartHud and then adds
 * the inventory layout; Open shows one screen and runs the frame after which its cells can be
 * looked up. Lookups search the whole world, so they return what every built screen holds, not
 * just the visible part.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/page_scroller.h"
#include "game/ui/inventory_button_names.h"
#include "game/ui/inventory_item_cell.h"
#include "game/ui/inventory_screen_elements.h"
#include "game/ui/inventory_screen_skins.h"
#include "game/ui/inventory_screens_layout.h"
#include "hud_fixture.h"

namespace game::testing {

struct InventorySetup {
    int elements = 3;  // one owned from the start, the rest to earn
    int skins = 3;
    int hats = 2;  // none owned from the start
    // Adverts do not lock elements by default; tests about locks pass a configuration of their
    // own.
    std::string remote = R"({"isElementUnlockedWithAds": 0})";
    engine::AdvertPolicy adverts = engine::AdvertPolicy::Watch;
    int level = 5;
};

// The start screen and the shipped inventory screens over a catalogue of a chosen size:
// items "e0", "e1", ... (the first owned from the start), "s0", ... and "h0", ...
class InventoryTest : public HudTest {
protected:
    void StartInventory(const InventorySetup& setup = {}) {
        StartHud({.adverts = setup.adverts,
                  .remote = setup.remote,
                  .level = setup.level,
                  .catalogue = SizedCatalogue(setup)});
        // The layout goes on the panel manager's object, which exists only after StartHud.
        Panels().gameObject().AddComponent<InventoryScreensLayout>();
        Frame();
    }

    static ItemsStacks SizedCatalogue(const InventorySetup& setup) {
        ItemsStacks stacks;
        // Puts the first item among the defaults when owned is true and the rest among those to
        // earn. Three elements give e0 as default and e1, e2 to earn; hats have no default at all.
        const auto stack = [&stacks](ItemType type, const char* prefix, int count, bool owned) {
            auto made = std::make_shared<ItemsStack>();
            made->itemType = type;
            made->itemName = prefix;
            for (int i = 0; i < count; ++i) {
                ItemData item = Item(prefix + std::to_string(i), type);
                // The prefix lets a test tell the outlined picture from the normal one by the
                // sprite's name.
                item.iconOutlined = "outline:" + item.id;
                (owned && i == 0 ? made->defaultItemsData : made->itemsData).push_back(item);
            }
            stacks.push_back(std::move(made));
        };
        stack(ItemType::Elements, "e", setup.elements, true);
        stack(ItemType::Skins, "s", setup.skins, true);
        stack(ItemType::Hats, "h", setup.hats, false);
        return stacks;
    }

    static InventoryManager& Inventory() { return InventoryManager::Instance(); }
    // The id must be in the catalogue: at() throws for an unknown one.
    static const ItemData& ItemOf(const std::string& id) { return Inventory().AllItems().at(id); }

    template <class TScreen>
    TScreen& Open(engine::Vector2 gridSize = {}) {
        TScreen& screen = *Panels().GetScreen<TScreen>();
        // A grid left at zero keeps the shipped one. It has to be changed before the screen is
        // shown, because the pages are built from it on showing.
        if (gridSize.x > 0.0f) {
            for (ScrollTabSettings& tab : screen.scrollTabSettings) tab.gridSize = gridSize;
        }
        Panels().ShowScreen<TScreen>(0.0f);
        Frame();
        return screen;
    }

    InventoryItemCell* CellOf(const std::string& id) {
        return Find<InventoryItemCell>(inventory_buttons::Cell(id));
    }
    // Inactive cells are included, so those on a tab that is not open count as well.
    std::vector<InventoryItemCell*> Cells() {
        return world_->FindObjectsOfType<InventoryItemCell>(true);
    }
    // The scrolls built for the shown screen's tabs, in the order they were made.
    std::vector<engine::ui::PageScroller*> Scrolls() {
        return world_->FindObjectsOfType<engine::ui::PageScroller>(true);
    }
    std::string SelectedId(ItemType type) {
        const auto selected = Inventory().GetSelectedItemByType(type);
        // Empty when nothing of that type is selected.
        return selected ? selected->id : "";
    }
};

}  // namespace game::testing
