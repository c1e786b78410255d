/*
 * Decides how each cell of the elements inventory looks and runs the button that unlocks a locked
 * element for an advert. UpdateCellsInfo compares every cell with the owned records and the
 * element being earned, then refreshes the button. A finished advert changes the inventory and
 * calls UpdateCellsInfo again, so cells and button follow the same data.
 */
#include "game/ui/inventory_screen_elements.h"

#include <algorithm>

#include "game/economy/inventory_manager.h"
#include "game/remote/brennik_manager.h"
#include "game/remote/brennik_wrapper.h"

namespace game {
namespace {

// The result points into the given vector, which must outlive it; null means the item is not
// owned.
const save::ItemSaveData* RecordOf(const std::vector<save::ItemSaveData>& owned,
                                   const std::string& id) {
    const auto found = std::find_if(owned.begin(), owned.end(),
                                    [&id](const save::ItemSaveData& r) { return r.id == id; });
    return found != owned.end() ? &*found : nullptr;
}

bool AnyLocked(const std::vector<save::ItemSaveData>& owned) {
    return std::any_of(owned.begin(), owned.end(),
                       [](const save::ItemSaveData& r) { return r.isRewarded; });
}

}  // namespace

void InventoryScreenElements::UpdateCellsInfo(ItemType type) {
    const InventoryCache* cache = CacheOf(type);
    if (cache == nullptr) return;
    InventoryManager& inventory = InventoryManager::Instance();
    const std::vector<save::ItemSaveData> owned = inventory.GetInventoryByType(type);
    const std::optional<ItemData> onPointer = inventory.GetItemOnPointer(type);
    using State = InventoryItemCell::State;
    for (const engine::Handle<InventoryItemCell>& handle : cache->cells) {
        InventoryItemCell* cell = handle.Get();
        if (cell == nullptr) continue;
        // Cells past the last item look the same as items not yet reached.
        if (!cell->ItemData()) {
            cell->SetState(State::Closed);
            continue;
        }
        const std::string& id = cell->ItemData()->id;
        if (const save::ItemSaveData* record = RecordOf(owned, id)) {
            // An owned record can still be locked, marked by isRewarded. While adverts unlock
            // elements, such a cell is Rewarded and can be clicked, or RewardedInactive when the
            // common button does the unlocking. With advert unlocking off, it shows as Opened.
            if (BrennikManager::IsElementUnlockedWithAds() && record->isRewarded) {
                cell->SetState(BrennikManager::IsUseUnlockElementsButton() ? State::RewardedInactive
                                                                           : State::Rewarded);
            } else {
                cell->SetState(State::Opened);
            }
        } else {
            cell->SetState(onPointer && onPointer->id == id ? State::InProgress : State::Closed);
        }
    }
    UpdateUnlockElementsButton(type);
}

void InventoryScreenElements::UpdateUnlockElementsButton(ItemType type) {
    const bool show = BrennikManager::IsUseUnlockElementsButton() &&
                      AnyLocked(InventoryManager::Instance().GetInventoryByType(type));
    // The hint and the button exclude each other: exactly one is meant to show at a time.
    if (playToDiscoverObject) playToDiscoverObject->SetActive(!show);
    RewardButton* button = unlockElementsButton.get();
    if (button == nullptr) return;
    button->gameObject().SetActive(show);
    if (!show) return;
    button->Initialize(std::string(BrennikManager::RewardUnlockElementButton));
    button->OnClickAction = [this, type] { OnUnlockItemClick(type); };
}

void InventoryScreenElements::OnUnlockItemClick(ItemType type) {
    const engine::Handle<InventoryScreenElements> self(this);
    BrennikWrapper::ShowRewarded(BrennikManager::RewardUnlockElementButton, [self,
                                                                             type](bool rewarded) {
        if (!rewarded) return;
        InventoryManager& inventory = InventoryManager::Instance();
        // Read anew once the advert has closed, so the choice rests on the current records. One
        // advert unlocks one item, the first locked in record order: with a open and b and c
        // locked, it takes b, and the next advert c.
        const std::vector<save::ItemSaveData> owned = inventory.GetInventoryByType(type);
        const auto locked = std::find_if(owned.begin(), owned.end(),
                                         [](const save::ItemSaveData& r) { return r.isRewarded; });
        if (locked == owned.end()) return;
        const auto item = inventory.AllItems().find(locked->id);
        if (item == inventory.AllItems().end()) return;
        inventory.UnlockItem(item->second);
        inventory.SelectItem(item->second);
        // Comes last and only if the screen still exists; the unlock itself does not need it. The
        // refresh also hides the button once no locked record is left.
        if (self) self->UpdateCellsInfo(type);
    });
}

}  // namespace game
