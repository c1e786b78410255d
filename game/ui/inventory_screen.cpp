/*
 * Builds the inventory's tabs, pages and cells on Show and discards them on Hide. ShowInventory
 * calls BuildTab for each configured tab, which makes the parts from the templates and stores
 * handles to them in _inventoryCachePerType; tab switching, clicks and Clean all work from that
 * cache. Cells get their items here but their states from UpdateCellsInfo, which derived screens
 * override. Building adds to what is already there, so a Hide belongs between two Shows.
 */
#include "game/ui/inventory_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/layout_rebuild.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/inventory_manager.h"
#include "game/remote/brennik_manager.h"
#include "game/remote/brennik_wrapper.h"
#include "game/room/skins_room_controller.h"
#include "game/ui/inventory_button_names.h"

namespace game {
namespace {

bool IsOwned(const std::vector<save::ItemSaveData>& owned, const std::string& id) {
    return std::any_of(owned.begin(), owned.end(),
                       [&id](const save::ItemSaveData& record) { return record.id == id; });
}

// Owned items first, then the one being earned, each group in catalogue order.
std::vector<ItemData> ItemsInShowingOrder(InventoryManager& inventory, ItemType type) {
    const ItemsStack* stack = inventory.GetStackByType(type);
    // No stack means no items, and BuildTab then makes a single page of empty cells.
    if (stack == nullptr) return {};
    std::vector<ItemData> items = stack->AllItemsData();
    const std::vector<save::ItemSaveData> owned = inventory.GetInventoryByType(type);
    const std::optional<ItemData> onPointer = inventory.GetItemOnPointer(type);
    // With catalogue A, B, C, D, where C is owned and B is being earned, the ranks are 2, 1, 0, 2
    // and the order becomes C, B, A, D. The sort has to be stable to keep A before D.
    const auto rank = [&](const ItemData& item) {
        if (IsOwned(owned, item.id)) return 0;
        return onPointer && onPointer->id == item.id ? 1 : 2;
    };
    std::stable_sort(items.begin(), items.end(),
                     [&](const ItemData& a, const ItemData& b) { return rank(a) < rank(b); });
    return items;
}

// The item whose page the tab opens on: the element being earned, or the selected item.
std::optional<std::string> FirstShownId(InventoryManager& inventory, ItemType type) {
    const std::optional<ItemData> item = type == ItemType::Elements
                                             ? inventory.GetItemOnPointer(type)
                                             : inventory.GetSelectedItemByType(type);
    if (!item) return std::nullopt;
    return item->id;
}

// Gone from layouts and toggle groups at once, destroyed at the end of the frame.
void Discard(engine::GameObject& object) {
    object.SetActive(false);
    object.world().Destroy(object);
}

}  // namespace

void InventoryScreen::Awake() {
    if (closeButton) {
        _connections += closeButton->onClick.Subscribe<&InventoryScreen::OnCloseClicked>(this);
    }
}

void InventoryScreen::Show() {
    UIScreen::Show();
    ShowInventory();
    UpdateRenderTexture();
}

void InventoryScreen::Hide() {
    UIScreen::Hide();
    Clean();
}

// Does nothing by itself: BuildTab and the click handlers call it whenever cell states may have
// changed, and a derived screen supplies the rule.
void InventoryScreen::UpdateCellsInfo(ItemType) {}

const InventoryScreen::InventoryCache* InventoryScreen::CacheOf(ItemType type) const {
    const auto found = _inventoryCachePerType.find(type);
    return found != _inventoryCachePerType.end() ? &found->second : nullptr;
}

void InventoryScreen::ShowInventory() {
    if (!scrollsLayout || !gridTemplate || !scrollTemplate) return;
    for (const ScrollTabSettings& settings : scrollTabSettings) BuildTab(settings);
    if (scrollTabSettings.empty()) return;
    const InventoryCache* first = CacheOf(scrollTabSettings.front().type);
    // Done once all tabs are cached, so that a change raised here lets OnTabToggled set every one
    // of them. A screen with a single tab has no header and skips this.
    if (first != nullptr && first->toggle) {
        if (engine::ui::Toggle* toggle = first->toggle->Toggle()) toggle->SetIsOn(true);
    }
}

void InventoryScreen::BuildTab(const ScrollTabSettings& settings) {
    InventoryManager& inventory = InventoryManager::Instance();
    InventoryCache cache;
    cache.items = ItemsInShowingOrder(inventory, settings.type);
    const std::optional<std::string> firstShown = FirstShownId(inventory, settings.type);

    engine::ui::PageScroller& scroll = scrollTemplate(scrollsLayout->transform());
    cache.scroll = engine::Handle<engine::ui::PageScroller>(scroll);
    const int cols = static_cast<int>(settings.gridSize.x);
    const int rows = static_cast<int>(settings.gridSize.y);
    const int perPage = static_cast<int>(settings.gridSize.x * settings.gridSize.y);
    const auto* scrollRect = scroll.GetComponent<engine::ui::RectTransform>();
    const float width = scrollRect != nullptr ? scrollRect->rect().width : 0.0f;

    const int itemCount = static_cast<int>(cache.items.size());
    // One page more than the items need: 10 items at 9 per page give 2 + 1 = 3 pages, the last
    // holding only empty cells. A grid size of zero gives one page without cells.
    const int pages =
        perPage > 0 ? static_cast<int>(std::ceil(float(itemCount) / float(perPage))) + 1 : 1;

    if (paginationTemplate && paginationsRoot) {
        engine::GameObject& row = paginationTemplate(paginationsRoot->transform());
        // A row that its maker has already filled keeps its own toggles; an empty one gets one
        // toggle per page.
        if (row.transform().childCount() == 0 && pageToggleTemplate) {
            for (int p = 0; p < pages; ++p) pageToggleTemplate(row.transform());
        }
        scroll.AttachPagination(row);
        cache.pagination = row.handle();
    }

    int startPage = 0;
    for (int p = 0; p < pages; ++p) {
        engine::ui::GridLayoutGroup& grid = gridTemplate(scroll.content().transform());
        // One page is enough to size the shared scroll area, as all pages come from the same
        // template with the same number of rows. Three rows of 200 with spacing 10 need 620 plus
        // the top and bottom padding.
        if (p == 0) {
            scrollsLayout->SetPreferredHeight(float(rows) * grid.cellSize().y +
                                              float(rows - 1) * grid.spacing().y +
                                              grid.padding().top + grid.padding().bottom);
        }
        // Centred: whatever the columns leave of the width is split between the sides.
        const float side = std::trunc(
            (width - float(cols) * grid.cellSize().x - float(cols - 1) * grid.spacing().x) * 0.5f);
        // For a width of 1000 with three columns of 300 and spacing 20, 60 is left over, so each
        // side gets 30.
        grid.SetPadding({side, side, grid.padding().top, grid.padding().bottom});
        grid.SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
        grid.SetConstraintCount(std::max(1, cols));
        if (auto* page = grid.GetComponent<engine::ui::RectTransform>()) scroll.AddPage(*page);
        for (int k = p * perPage; k < (p + 1) * perPage; ++k) {
            if (!settings.cellTemplate) break;
            InventoryItemCell& cell = settings.cellTemplate(grid.transform());
            // Positions past the last item still get a cell, which keeps the grid full but carries
            // no item data. With 10 items and 9 per page, page 1 has an item at k = 9 and empty
            // cells from 10 to 17.
            if (k < itemCount) {
                const ItemData& item = cache.items[static_cast<size_t>(k)];
                cell.SetItemData(item);
                cell.gameObject().SetName(inventory_buttons::Cell(item.id));
                if (firstShown && *firstShown == item.id) startPage = p;
            }
            _builtConnections += cell.onClicked.Subscribe<&InventoryScreen::OnCellClicked>(this);
            cache.cells.emplace_back(cell);
        }
    }
    // Comes before the start page is chosen, so that the new pages have been laid out by the time
    // the scroller moves to one.
    engine::ui::RebuildLayout(gameObject());
    scroll.SetStartPage(startPage);

    if (scrollTabSettings.size() > 1 && tabToggleTemplate && tabsRoot) {
        TabToggle& tab = tabToggleTemplate(tabsRoot->transform());
        if (engine::ui::Toggle* toggle = tab.Toggle()) {
            toggle->SetGroup(tabsRoot.get());
            _builtConnections +=
                toggle->onValueChanged.Subscribe<&InventoryScreen::OnTabToggled>(this);
        }
        tab.Initialize(settings.type);
        cache.toggle = engine::Handle<TabToggle>(tab);
    }
    // Stored before UpdateCellsInfo, whose overrides find the cells through CacheOf. There is one
    // entry per type, so the configured tabs need distinct types: a second tab of the same type
    // would replace the first one's handles.
    _inventoryCachePerType[settings.type] = std::move(cache);
    UpdateCellsInfo(settings.type);
}

// The argument is ignored: every pass reads each header's own state, so the result does not depend
// on which header raised the event. Tabs without a header are skipped and their scroll stays as it
// is.
void InventoryScreen::OnTabToggled(bool) {
    for (auto& [type, cache] : _inventoryCachePerType) {
        TabToggle* tab = cache.toggle.Get();
        const engine::ui::Toggle* toggle = tab != nullptr ? tab->Toggle() : nullptr;
        if (toggle == nullptr) continue;
        const bool isOn = toggle->isOn();
        tab->ChangeToggleValue(isOn, false);
        if (auto* scroll = cache.scroll.Get()) scroll->gameObject().SetActive(isOn);
        if (engine::GameObject* row = cache.pagination.Get()) row->SetActive(isOn);
    }
}

void InventoryScreen::UpdateRenderTexture() {
    SkinsRoomController* room = SkinsRoomController::Instance();
    if (!renderTexture || room == nullptr) return;
    room->ShowSkinCamera(ESkin::None, true);
    renderTexture->texture = room->textureName;
}

void InventoryScreen::Clean() {
    // Dropped first, so that switching the tab headers off below cannot call back into
    // OnTabToggled while the parts are being discarded.
    _builtConnections = {};
    for (auto& [type, cache] : _inventoryCachePerType) {
        if (auto* scroll = cache.scroll.Get()) Discard(scroll->gameObject());
        if (engine::GameObject* row = cache.pagination.Get()) Discard(*row);
    }
    if (tabsRoot) {
        engine::Transform& tabs = tabsRoot->transform();
        for (int i = tabs.childCount() - 1; i >= 0; --i) Discard(tabs.GetChild(i)->gameObject());
    }
    _inventoryCachePerType.clear();
    SkinsRoomController* room = SkinsRoomController::Instance();
    if (renderTexture && room != nullptr) {
        room->HideCamera();
        renderTexture->texture.clear();
    }
}

// The event carries only the base Cell, so the search by address recovers both the inventory cell
// and the type of its tab.
void InventoryScreen::OnCellClicked(Cell& clicked) {
    for (auto& [type, cache] : _inventoryCachePerType) {
        for (const engine::Handle<InventoryItemCell>& cell : cache.cells) {
            if (cell.Get() == &clicked) {
                OnItemClicked(*cell.Get(), type);
                return;
            }
        }
    }
}

void InventoryScreen::OnItemClicked(InventoryItemCell& cell, ItemType type) {
    if (!cell.ItemData()) return;
    // A copy, because the advert's callback may run after the cell has been destroyed.
    const ItemData item = *cell.ItemData();
    // Only Rewarded and Opened cells react; in the other states a click has no effect.
    switch (cell.CurrentState()) {
        case InventoryItemCell::State::Rewarded: {
            const std::string_view placement = type == ItemType::Elements
                                                   ? BrennikManager::RewardUnlockElement
                                                   : BrennikManager::RewardUnlockSkin;
            // The screen may be gone when the advert closes. The item is unlocked and selected
            // regardless, and only the redraw depends on the handle.
            const engine::Handle<InventoryScreen> self(this);
            BrennikWrapper::ShowRewarded(placement, [self, item, type](bool rewarded) {
                if (!rewarded) return;
                InventoryManager& inventory = InventoryManager::Instance();
                inventory.UnlockItem(item);
                inventory.SelectItem(item);
                if (self) self->UpdateCellsInfo(type);
            });
            break;
        }
        case InventoryItemCell::State::Opened:
            InventoryManager::Instance().SelectItem(item);
            UpdateCellsInfo(type);
            break;
        default: break;
    }
}

}  // namespace game
