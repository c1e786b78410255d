/*
 * Runs the win screen from showing to continuing. The intent has to be set before Show, which
 * clears the state flags, wires the reward buttons and fills the bars from it. A reward press
 * opens an advert, and its closing handler applies the reward, hides that button and continues
 * once no offer is left. Both ways of continuing end in OnClickContinue, which credits the level's
 * money before it asks for the next screen.
 */
#include "game/ui/win_screen.h"

#include "game/economy/add_elements_manager.h"
#include "game/economy/inventory_manager.h"
#include "game/persistence/player_data.h"
#include "game/remote/brennik_manager.h"
#include "game/ui/level_money.h"
#include "game/ui/panel_manager.h"
#include "game/ui/rewarded_advert.h"

namespace game {
namespace {

constexpr float kContinueAfterBoostSeconds = 2.0f;

// A hidden button counts as no offer, so hiding a used one is enough to retire it.
bool IsOffered(const RewardButton* button) {
    return button != nullptr && button->isActiveAndEnabled();
}

void SetShown(engine::Component* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

}  // namespace

void WinScreen::Awake() {
    // Subscribed here and not in Show, so that showing the screen again adds no second handler.
    if (continueButton)
        _connections += continueButton->onClick.Subscribe<&WinScreen::OnClickContinue>(this);
}

void WinScreen::Show() {
    // Flags left from an earlier showing would make IsBusy refuse every press.
    _isAdvertOpen = false;
    _isContinued = false;
    UIScreen::Show();
    if (keysPanel) keysPanel->ShowAllKeys();
    if (RewardButton* multiply = multiplyCurrencyButton.get()) {
        multiply->Initialize(std::string(BrennikManager::RewardMultiplyMoney));
        multiply->OnClickAction = [this] { OnClickMultiplyCurrencyButton(); };
    }
    if (RewardButton* boost = elementBoostButton.get()) {
        boost->Initialize(std::string(BrennikManager::RewardElementBoost));
        boost->OnClickAction = [this] { OnClickElementBoostButton(); };
        const std::optional<ProgressBarInfo>& element = Intent().elementInfo;
        const AddElementsManager* elements = AddElementsManager::Instance();
        // The boost needs an unfinished element and a level strictly above the minimum: with a
        // minimum of 3, level 3 hides the button and level 4 shows it.
        SetShown(boost, element && !element->isNew && elements &&
                            PlayerData::Instance().level.Value() > elements->BoostMinLevel());
    }
    ShowElementBar();
    InitiateProgressBar(skinProgressBar.get(),
                        BrennikManager::IsNewSkinBarAvailable() ? Intent().skinInfo : std::nullopt);
    if (moneyCounter) moneyCounter->CountFromZero(level_money::Amount());
}

void WinScreen::ShowElementBar() {
    const bool isTwoBars = BrennikManager::IsNewSkinBarAvailable();
    // The same record goes to one layout's bar, and the other layout's bar gets none, which hides
    // it.
    InitiateProgressBar(elementProgressBar.get(), isTwoBars ? Intent().elementInfo : std::nullopt);
    InitiateProgressBar(oldProgressBar.get(), isTwoBars ? std::nullopt : Intent().elementInfo);
}

void WinScreen::InitiateProgressBar(InventoryProgressBar* bar,
                                    const std::optional<ProgressBarInfo>& info) {
    if (bar == nullptr) return;
    if (!info) {
        bar->Hide();
        return;
    }
    bar->Show();
    bar->Initiate(info->currentPos, info->targetPos, info->icon);
}

bool WinScreen::IsAnyRewardOffered() const {
    return IsOffered(multiplyCurrencyButton.get()) || IsOffered(elementBoostButton.get());
}

void WinScreen::OnClickContinue() {
    if (IsBusy()) return;
    // Set before the money is credited, so a second call stops at IsBusy and cannot credit twice.
    _isContinued = true;
    level_money::Credit();
    if (PanelManager* panels = PanelManager::Instance()) panels->ShowNextScreen();
}

void WinScreen::OnClickMultiplyCurrencyButton() {
    if (IsBusy()) return;
    _isAdvertOpen = true;
    ShowRewardedFor<&WinScreen::OnMultiplyClosed>(BrennikManager::RewardMultiplyMoney, *this);
}

void WinScreen::OnMultiplyClosed(bool rewarded) {
    // Cleared first, because OnClickContinue below does nothing while an advert counts as open.
    _isAdvertOpen = false;
    if (_isContinued) return;
    if (rewarded) {
        level_money::Triple();
        if (moneyCounter) moneyCounter->CountTo(level_money::Amount());
    }
    // The button goes even when the advert gave no reward.
    SetShown(multiplyCurrencyButton.get(), false);
    if (!IsAnyRewardOffered()) OnClickContinue();
}

void WinScreen::OnClickElementBoostButton() {
    if (IsBusy()) return;
    _isAdvertOpen = true;
    ShowRewardedFor<&WinScreen::OnElementBoostClosed>(BrennikManager::RewardElementBoost, *this);
}

void WinScreen::OnElementBoostClosed(bool rewarded) {
    _isAdvertOpen = false;
    if (_isContinued) return;
    AddElementsManager* elements = AddElementsManager::Instance();
    // Read before the pieces are added, so the icon is that of the element the pointer stood on
    // until then.
    const std::optional<ItemData> element =
        rewarded && elements ? InventoryManager::Instance().GetItemOnPointer(ItemType::Elements)
                             : std::nullopt;
    if (element) {
        bool isNew = false;
        const auto [from, to] = elements->AddItemPieces(isNew, true);
        // The callback runs only when these pieces complete the element.
        if (isNew && Intent().boostCallback) Intent().boostCallback();
        Intent().elementInfo = ProgressBarInfo{from, to, element->icon, isNew};
        ShowElementBar();
    }
    SetShown(elementBoostButton.get(), false);
    if (IsAnyRewardOffered()) return;
    // Leaves time to see the bar move: the button is hidden and the coroutine continues instead.
    // An advert closed without a reward waits just as long.
    SetShown(continueButton.get(), false);
    StartCoroutine(WaitAndShow(kContinueAfterBoostSeconds, [this] { OnClickContinue(); }));
}

// Both parameters are taken by value so that they live in the coroutine across the wait; a
// reference to the caller's temporary function would dangle.
engine::Coroutine WinScreen::WaitAndShow(float delay, std::function<void()> callBack) {
    co_await engine::WaitSeconds(delay);
    if (callBack) callBack();
}

}  // namespace game
