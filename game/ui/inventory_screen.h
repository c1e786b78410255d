#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/assets/link.h"
#include "engine/core/connections.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/page_scroller.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "game/core/item_type.h"
#include "game/economy/item_data.h"
#include "game/ui/inventory_item_cell.h"
#include "game/ui/tab_toggle.h"
#include "game/ui/ui_screen.h"

namespace game {

// One tab of an inventory screen: its item type, how many columns and rows a page holds, and
// what each cell looks like.
struct ScrollTabSettings {
    ItemType type = ItemType::Elements;
    engine::Vector2 gridSize{3.0f, 3.0f};
    std::function<InventoryItemCell&(engine::Transform&)> cellTemplate;
};

// Every item of a type as cells on swipeable pages, one paging scroll per tab, with the skins
// room's picture where the screen has one. The screen is built afresh on every showing and
// torn down when it hides; the derived screens decide each cell's state.
class InventoryScreen : public UIScreen {
public:
    // Makers of the screen's parts under the given parent.
    std::function<engine::ui::GridLayoutGroup&(engine::Transform&)> gridTemplate;
    std::function<engine::ui::PageScroller&(engine::Transform&)> scrollTemplate;
    std::function<engine::GameObject&(engine::Transform&)> paginationTemplate;
    std::function<engine::ui::Toggle&(engine::Transform&)> pageToggleTemplate;
    std::function<TabToggle&(engine::Transform&)> tabToggleTemplate;
    engine::assets::Link<engine::ui::LayoutElement> scrollsLayout;
    engine::assets::Link<engine::GameObject> paginationsRoot;
    engine::assets::Link<engine::ui::ToggleGroup> tabsRoot;
    std::vector<ScrollTabSettings> scrollTabSettings;
    engine::assets::Link<engine::ui::RawImage> renderTexture;
    // Back to the screen below.
    engine::assets::Link<engine::ui::Button> closeButton;

    void Show() override;
    void Hide() override;
    virtual void UpdateCellsInfo(ItemType type);

protected:
    struct InventoryCache {
        std::vector<ItemData> items;
        std::vector<engine::Handle<InventoryItemCell>> cells;
        engine::Handle<engine::ui::PageScroller> scroll;
        engine::ObjectHandle pagination;
        engine::Handle<TabToggle> toggle;
    };

    void Awake() override;
    // What was built for the tab of that type; null for a type the screen has no tab for.
    const InventoryCache* CacheOf(ItemType type) const;

private:
    void ShowInventory();
    void BuildTab(const ScrollTabSettings& settings);
    void UpdateRenderTexture();
    void Clean();
    void OnCellClicked(Cell& cell);
    void OnItemClicked(InventoryItemCell& cell, ItemType type);
    // Shows the tab whose header is on; a header switching raises this for each of them.
    void OnTabToggled(bool isOn);
    void OnCloseClicked() { Hide(); }

    std::map<ItemType, InventoryCache> _inventoryCachePerType;
    engine::Connections _connections;
    engine::Connections _builtConnections;
};

}  // namespace game
