/*
 * Runs the chest game as a small state machine: Active while keys remain, AddKeys when they run
 * out, Finished when no closed chest is left. Show rebuilds the grid and starts in Active; each
 * tap spends a key, opens the cell and picks the next state. A finished advert refills the keys
 * and returns to Active. The advert and left flags block input while an advert is open or after
 * the player has moved on.
 */
#include "game/ui/chest_screen.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/core/level_flow_ports.h"
#include "game/economy/chests_manager.h"
#include "game/economy/inventory_manager.h"
#include "game/persistence/player_data.h"
#include "game/remote/brennik_manager.h"
#include "game/ui/panel_manager.h"
#include "game/ui/result_button_names.h"
#include "game/ui/rewarded_advert.h"

namespace game {
namespace {

void ShowChestPart(engine::Component* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

void ShowChestPart(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void PlayChestSound(const char* name) {
    if (FlowAudio* audio = FlowAudio::Instance()) audio->PlaySound(name);
}

// Writes the count to both the saved data and the chests manager. They must agree, since a tap
// checks the manager's count but subtracts from the saved one.
void SaveChestKeys(int count) {
    StoredValue<int>& keys = PlayerData::Instance().keysCount;
    keys.SetValue(count);
    keys.Save();
    if (ChestsManager* chests = ChestsManager::Instance()) chests->SetKeysCount(count);
}

}  // namespace

void ChestScreen::Awake() {
    // Declining the advert and continuing do the same thing, so both buttons share one handler.
    for (engine::GameObject* object : {noThanksButton.get(), continueButton.get()}) {
        engine::ui::Button* button = object ? object->GetComponent<engine::ui::Button>() : nullptr;
        if (button) {
            _connections += button->onClick.Subscribe<&ChestScreen::OnClickContinueButton>(this);
        }
    }
}

void ChestScreen::Show() {
    // The screen is reused, so flags from an earlier showing would otherwise block every tap.
    _isAdvertOpen = false;
    _isLeft = false;
    _isAdvertDeclined = false;
    UIScreen::Show();
    if (keysPanel) keysPanel->ShowAllKeys();
    InitializeChests();
    SetState(ChestGameState::Active);
    ChestsManager* chests = ChestsManager::Instance();
    if (RewardButton* addKeys = addKeysButton.get()) {
        addKeys->Initialize(std::string(BrennikManager::RewardAddKeys));
        addKeys->OnClickAction = [this] { OnClickAddKeysButton(); };
    }
    if (addKeysText)
        addKeysText->text = "+" + std::to_string(chests ? chests->KeysToChestGame() : 0);
}

void ChestScreen::InitializeChests() {
    // Every chest game offers the next hat.
    InventoryManager::Instance().MovePointer(ItemType::Hats, 1);
    // The old cells' subscriptions go before the cells themselves are destroyed.
    _cellConnections.Reset();
    for (const engine::Handle<ChestCell>& cell : _chests) {
        if (cell) world().Destroy(cell->gameObject());
    }
    _chests.clear();
    ChestsManager* chests = ChestsManager::Instance();
    engine::GameObject* root = chestsRoot.get();
    // The old chests are already gone here, so a missing manager, root or template leaves an empty
    // grid.
    if (chests == nullptr || root == nullptr || !chestTemplate) return;
    for (int i = 0; i < chests->ChestsCount(); ++i) {
        ChestCell& cell = chestTemplate(root->transform());
        cell.gameObject().SetName(result_buttons::ChestCell(i));
        _cellConnections += cell.onClicked.Subscribe<&ChestScreen::OnCellClicked>(this);
        _chests.emplace_back(cell);
    }
    // Filled after the hat pointer has moved, because a hat prize takes its icon from the pointer.
    if (ChestCell* best = bestPrize.get()) {
        const std::optional<ChestGenerationData> prize = chests->GetBestPrizeReward();
        best->InitializeReward(prize.value_or(ChestGenerationData{}));
    }
}

// Skips cells that no longer exist. Do not keep the pointers past the next Show, which destroys
// these cells.
std::vector<ChestCell*> ChestScreen::Chests() const {
    std::vector<ChestCell*> cells;
    for (const engine::Handle<ChestCell>& cell : _chests) {
        if (ChestCell* alive = cell.Get()) cells.push_back(alive);
    }
    return cells;
}

// The groups of controls are exclusive: the hint, the advert and no-thanks pair, or the continue
// button.
void ChestScreen::SetState(ChestGameState state) {
    _state = state;
    ShowChestPart(tapToOpenRoot.get(), state == ChestGameState::Active);
    ShowChestPart(addKeysButton.get(), state == ChestGameState::AddKeys);
    ShowChestPart(noThanksButton.get(), state == ChestGameState::AddKeys);
    ShowChestPart(continueButton.get(), state == ChestGameState::Finished);
}

void ChestScreen::OnCellClicked(Cell& cell) {
    if (auto* chest = dynamic_cast<ChestCell*>(&cell)) OnClickChestButton(*chest);
}

// True for an empty grid as well.
bool ChestScreen::AreAllOpened() const {
    for (const ChestCell* cell : Chests()) {
        if (!cell->IsOpened()) return false;
    }
    return true;
}

void ChestScreen::OnClickChestButton(ChestCell& cell) {
    ChestsManager* chests = ChestsManager::Instance();
    if (_isAdvertOpen || _isLeft || chests == nullptr || chests->KeysCount() <= 0 ||
        cell.IsOpened()) {
        return;
    }
    // The key is spent before the reward is drawn. With 1 key left the count becomes 0, and the
    // manager's copy read below is already 0.
    SaveChestKeys(PlayerData::Instance().keysCount.Value() - 1);
    if (keysPanel) keysPanel->ShowAllKeys();
    const ChestGenerationData data = chests->GenerateChestReward().value_or(ChestGenerationData{});
    cell.OpenChest(data);
    chests->IncreaseBestPrizeWeight(false);
    PlayChestSound("sfx_button_click_close");
    if (data.isBest) {
        if (ChestCell* best = bestPrize.get()) best->InitializeReward(ChestGenerationData{});
        PlayChestSound("sfx_result_item");
    }
    // Tested before the keys: when the last chest takes the last key the game is finished, and no
    // advert for more keys is offered.
    if (AreAllOpened()) {
        SetState(ChestGameState::Finished);
    } else {
        SetState(chests->KeysCount() > 0 ? ChestGameState::Active : ChestGameState::AddKeys);
    }
}

void ChestScreen::OnClickAddKeysButton() {
    if (_isAdvertOpen || _isLeft || _state != ChestGameState::AddKeys) return;
    // Set before the advert is asked for; if it closed within the call, setting the flag
    // afterwards would leave the screen blocked.
    _isAdvertOpen = true;
    ShowRewardedFor<&ChestScreen::OnAddKeysClosed>(BrennikManager::RewardAddKeys, *this);
}

void ChestScreen::OnAddKeysClosed(bool rewarded) {
    _isAdvertOpen = false;
    // Stays true for the rest of this showing, even if a later advert is rewarded.
    _isAdvertDeclined = _isAdvertDeclined || !rewarded;
    ChestsManager* chests = ChestsManager::Instance();
    if (!rewarded || _isLeft || chests == nullptr) return;
    // Sets the count to a full set instead of adding to it; AddKeys is reached with no keys left.
    SaveChestKeys(chests->KeysToChestGame());
    if (keysPanel) keysPanel->ShowAllKeys();
    SetState(ChestGameState::Active);
    chests->IncreaseBestPrizeWeight(true);
}

void ChestScreen::OnClickContinueButton() {
    if (_isAdvertOpen || _isLeft) return;
    _isLeft = true;
    if (PanelManager* panels = PanelManager::Instance()) panels->ShowNextScreen();
}

}  // namespace game
