/*
 * Opens one of the two inventories from a button and keeps its new-item marker in step with the
 * save. Awake decides whether the button is available, then sets the marker and subscribes the
 * click. Show opens the screen chosen by itemType and, if the marker was set, clears it in the
 * save and on screen.
 */
#include "game/ui/inventory_button.h"

#include "game/persistence/player_data.h"
#include "game/remote/brennik_game_config.h"
#include "game/ui/inventory_screen_elements.h"
#include "game/ui/inventory_screen_skins.h"
#include "game/ui/panel_manager.h"

namespace game {

void InventoryButton::Awake() {
    // With any other type the object is left as it is, without a click handler.
    if (itemType != ItemType::Elements && itemType != ItemType::Skins) return;
    const BrennikGameConfig& config = BrennikGameConfig::Current();
    const int opensAt = itemType == ItemType::Elements ? config.startLevelInventoryButton
                                                       : config.startLevelSkinsButton;
    // If it opens at level 5, level 4 hides the button and level 5 keeps it; a hidden one gets no
    // click subscription.
    if (PlayerData::Instance().level.Value() < opensAt) {
        gameObject().SetActive(false);
        return;
    }
    if (showIcon) showIcon->SetActive(IsMarked());
    if (button) _connections += button->onClick.Subscribe<&InventoryButton::Show>(this);
}

bool InventoryButton::IsMarked() const {
    PlayerData& save = PlayerData::Instance();
    return itemType == ItemType::Elements ? save.elementShow.Value().showElement
                                          : save.skinsShow.Value().showSkins;
}

void InventoryButton::ClearMark() {
    PlayerData& save = PlayerData::Instance();
    if (itemType == ItemType::Elements) {
        save.elementShow.MutableValue().showElement = false;
        save.elementShow.Save();
    } else {
        save.skinsShow.MutableValue().showSkins = false;
        save.skinsShow.Save();
    }
}

void InventoryButton::Show() {
    if (PanelManager* panels = PanelManager::Instance()) {
        if (itemType == ItemType::Skins) {
            panels->ShowScreen<InventoryScreenSkins>(0.0f);
        } else {
            panels->ShowScreen<InventoryScreenElements>(0.0f);
        }
    }
    if (!IsMarked()) return;
    ClearMark();
    if (showIcon) showIcon->SetActive(false);
}

}  // namespace game
