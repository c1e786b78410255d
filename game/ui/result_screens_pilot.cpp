#include "game/ui/result_screens_pilot.h"

#include <initializer_list>

#include "engine/core/world.h"
#include "engine/platform/publishing_sdk.h"
#include "engine/ui/pointer.h"
#include "game/remote/brennik_wrapper.h"
#include "game/ui/chest_ready_screen.h"
#include "game/ui/chest_screen.h"
#include "game/ui/combat_lose_screen.h"
#include "game/ui/hud_button_names.h"
#include "game/ui/income_panel.h"
#include "game/ui/new_element_screen.h"
#include "game/ui/new_hat_screen.h"
#include "game/ui/new_skin_screen.h"
#include "game/ui/panel_manager.h"
#include "game/ui/result_button_names.h"
#include "game/ui/revive_screen.h"
#include "game/ui/win_screen.h"

namespace game::result_pilot {
namespace {

enum class Offer { None, Ready, Settling };

// A button polls its advert a few times a second; until its look has caught up with the
// service a press would not do what the look says.
Offer OfferOf(const RewardButton* button) {
    if (button == nullptr || !button->isActiveAndEnabled()) return Offer::None;
    const bool available = BrennikWrapper::isRewardedAvailable(button->placement);
    if (button->state() != available) return Offer::Settling;
    return available ? Offer::Ready : Offer::None;
}

bool IsSettling(std::initializer_list<const RewardButton*> buttons) {
    for (const RewardButton* button : buttons) {
        if (OfferOf(button) == Offer::Settling) return true;
    }
    return false;
}

bool IsReady(const RewardButton* button) {
    return OfferOf(button) == Offer::Ready;
}

bool IsShown(const engine::Component* part) {
    return part != nullptr && part->gameObject().activeInHierarchy();
}

std::string OnWin(const WinScreen& win, bool tryAdverts) {
    if (win.isAdvertOpen() ||
        IsSettling({win.elementBoostButton.get(), win.multiplyCurrencyButton.get()})) {
        return {};
    }
    if (tryAdverts && IsReady(win.elementBoostButton.get())) return result_buttons::kWinBoost;
    if (tryAdverts && IsReady(win.multiplyCurrencyButton.get())) {
        return result_buttons::kWinMultiply;
    }
    return IsShown(win.continueButton.get()) ? result_buttons::kWinContinue : "";
}

std::string OnCombatLose(const CombatLoseScreen& lose, bool tryAdverts) {
    if (lose.isAdvertOpen() || IsSettling({lose.multiplyCurrencyButton.get()})) return {};
    if (tryAdverts && IsReady(lose.multiplyCurrencyButton.get())) {
        return result_buttons::kCombatLoseMultiply;
    }
    return result_buttons::kCombatLoseRestart;
}

std::string OnRevive(const ReviveScreen& revive, bool tryAdverts) {
    if (revive.isAnswered() || IsSettling({revive.reviveButton.get()})) return {};
    return tryAdverts && IsReady(revive.reviveButton.get()) ? result_buttons::kRevive
                                                            : result_buttons::kReviveNo;
}

// A reward screen: the advert that takes the item while one is ready and none was turned down
// on this showing, else the plain claim where there is one, else passing.
std::string OnItemReward(const ItemRewardScreen& screen, const RewardButton* reward,
                         const engine::Component* claim, bool tryAdverts, const char* rewardName,
                         const char* claimName, const char* passName) {
    if (screen.isAdvertOpen() || screen.isLeft() || IsSettling({reward})) return {};
    if (tryAdverts && !screen.isAdvertDeclined() && IsReady(reward)) return rewardName;
    return IsShown(claim) ? claimName : passName;
}

// The chest game: a closed chest while keys are left, the advert for more keys while one is
// ready and none was turned down, else going on.
std::string OnChestGame(const ChestScreen& chests, bool tryAdverts) {
    if (chests.isAdvertOpen() || chests.isLeft() || IsSettling({chests.addKeysButton.get()})) {
        return {};
    }
    switch (chests.state()) {
        case ChestScreen::ChestGameState::Active:
            for (const ChestCell* chest : chests.Chests()) {
                if (!chest->IsOpened()) return chest->gameObject().name();
            }
            return {};
        case ChestScreen::ChestGameState::AddKeys:
            if (tryAdverts && !chests.isAdvertDeclined() && IsReady(chests.addKeysButton.get())) {
                return result_buttons::kChestAddKeys;
            }
            return result_buttons::kChestNoThanks;
        case ChestScreen::ChestGameState::Finished: return result_buttons::kChestContinue;
    }
    return {};
}

// A reward screen may come up while the win's interstitial still covers it; the bot waits for
// the advert to close, as a finger would, rather than pass on an advert not yet ready.
bool IsAdvertCovering(engine::World& world) {
    const auto* sdk = world.System<engine::PublishingSdk>();
    return sdk != nullptr && sdk->showingAdvert() != nullptr;
}

// The income panel: the advert that multiplies the money while one is ready, else the plain
// claim once it has appeared; nothing while the panel waits for its advert to close.
std::string OnIncome(engine::World& world, const IncomePanel& income, bool tryAdverts) {
    if (income.isAnswered() || IsSettling({income.multiplyCurrencyButton.get()})) return {};
    if (tryAdverts && IsReady(income.multiplyCurrencyButton.get())) {
        return hud_buttons::kIncomeMultiply;
    }
    return engine::ui::Pointer(world).FindClickPoint(hud_buttons::kIncomeNo)
               ? hud_buttons::kIncomeNo
               : "";
}

std::string OnRewardScreens(engine::World& world, bool tryAdverts) {
    if (IsAdvertCovering(world)) return {};
    if (const NewHatScreen* hat = world.FindObjectOfType<NewHatScreen>()) {
        return OnItemReward(*hat, hat->newHatRewardButton.get(), nullptr, tryAdverts,
                            result_buttons::kNewHatReward, "", result_buttons::kNewHatDiscard);
    }
    if (const NewSkinScreen* skin = world.FindObjectOfType<NewSkinScreen>()) {
        return OnItemReward(*skin, skin->newSkinRewardButton.get(), nullptr, tryAdverts,
                            result_buttons::kNewSkinReward, "", result_buttons::kNewSkinDiscard);
    }
    if (const NewElementScreen* element = world.FindObjectOfType<NewElementScreen>()) {
        return OnItemReward(*element, element->newElementRewardButton.get(),
                            element->newElementClaimButton.get(), tryAdverts,
                            result_buttons::kNewElementReward, result_buttons::kNewElementClaim,
                            result_buttons::kNewElementDiscard);
    }
    if (const ChestReadyScreen* ready = world.FindObjectOfType<ChestReadyScreen>()) {
        return ready->isLeft() ? "" : result_buttons::kChestOpen;
    }
    if (const ChestScreen* chests = world.FindObjectOfType<ChestScreen>()) {
        return OnChestGame(*chests, tryAdverts);
    }
    return {};
}

}  // namespace

std::string NextButton(engine::World& world, bool tryAdverts) {
    // The screen left up while the level fades out offers nothing more.
    if (const PanelManager* panels = PanelManager::Instance(); panels && panels->isLevelLeft()) {
        return {};
    }
    if (const IncomePanel* income = world.FindObjectOfType<IncomePanel>()) {
        return OnIncome(world, *income, tryAdverts);
    }
    if (const ReviveScreen* revive = world.FindObjectOfType<ReviveScreen>()) {
        return OnRevive(*revive, tryAdverts);
    }
    if (const WinScreen* win = world.FindObjectOfType<WinScreen>()) return OnWin(*win, tryAdverts);
    if (const CombatLoseScreen* lose = world.FindObjectOfType<CombatLoseScreen>()) {
        return OnCombatLose(*lose, tryAdverts);
    }
    if (world.FindObjectOfType<LoseScreen>()) return result_buttons::kLoseRestart;
    return OnRewardScreens(world, tryAdverts);
}

}  // namespace game::result_pilot
