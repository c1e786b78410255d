/*
 * Decides which screen is up, from the start screen to the end of the level. Screens are shown or
 * swapped at once or after a delay, and delayed ones run as coroutines that a later swap cancels.
 * When a level ends, ShowCompletedSequence fills a queue of steps, each with a condition;
 * ShowNextScreen runs the first step whose condition holds, and result screens call it again when
 * the player is done with them. The last step leaves the level.
 */
#include "game/ui/panel_manager.h"

#include <memory>

#include "game/combat/offline_income_controller.h"
#include "game/core/chunk_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_event_manager.h"
#include "game/economy/add_hats_manager.h"
#include "game/economy/chests_manager.h"
#include "game/persistence/player_data.h"
#include "game/remote/brennik_manager.h"
#include "game/ui/chest_ready_screen.h"
#include "game/ui/chest_screen.h"
#include "game/ui/combat_hud_screen.h"
#include "game/ui/combat_lose_screen.h"
#include "game/ui/level_start_screen.h"
#include "game/ui/new_element_screen.h"
#include "game/ui/new_hat_screen.h"
#include "game/ui/new_skin_screen.h"
#include "game/ui/revive_screen.h"
#include "game/ui/win_screen.h"

namespace game {
namespace {

constexpr float kIncomeCheckPeriod = 0.2f;

void TrackChunkStarted(const char* chunk, bool isPreviousFailed) {
    if (ChunkManager* chunks = ChunkManager::Instance()) {
        chunks->TrackChunkStarted(chunk, isPreviousFailed);
    }
}

bool IsHatOpened() {
    const AddHatsManager* hats = AddHatsManager::Instance();
    return hats && hats->IsHatOpened();
}

// A screen inside another screen (a bar of the win screen) is its owner's to show and hide.
bool IsTopScreen(const UIScreen& screen) {
    // The nearest ancestor decides: a PanelManager means a top screen, a UIScreen means a nested
    // one. On an object with both, the PanelManager wins; running out of parents also counts as
    // top.
    for (const engine::Transform* up = screen.transform().parent(); up != nullptr;
         up = up->parent()) {
        if (up->gameObject().GetComponent<PanelManager>()) return true;
        if (up->gameObject().GetComponent<UIScreen>()) return false;
    }
    return true;
}

bool IsChestGameAvailable() {
    ChestsManager* chests = ChestsManager::Instance();
    return chests && chests->IsChestGameAvailable();
}

}  // namespace

void PanelManager::Awake() {
    FlowScreens::Awake();
    _connections += GameController::OnLevelLoaded.Subscribe<&PanelManager::ShowFirstScreen>(this);
}

float PanelManager::Delay(ResultWait wait) {
    // Only the first result screen that asks for a wait gets it. If a new hat comes before the win
    // screen, the hat waits showWinPanelDelay and the win screen then follows with 0.
    if (wait == ResultWait::None || _isWaitedAfterResult) return 0.0f;
    _isWaitedAfterResult = true;
    return wait == ResultWait::Win ? showWinPanelDelay : showLosePanelDelay;
}

void PanelManager::StartChunk(ResultChunk chunk) {
    // A step without a chunk type starts no chunk: the chest screen passes none, so it stays
    // within the chunk the chest-ready screen began.
    if (chunk.type) TrackChunkStarted(chunk.type, chunk.isPreviousFailed);
}

void PanelManager::ShowFirstScreen() {
    ShowScreen<LevelStartScreen>(0.0f);
    ShowIncomePanel();
}

void PanelManager::ShowIncomePanel() {
    PlayerData& save = PlayerData::Instance();
    // The income is offered only while IncomeShow is false. The flag is set below whether or not
    // there was any income, so the next call just hides the panel.
    if (save.IncomeShow) {
        if (offlineIncome) offlineIncome->SetActive(false);
    } else {
        OfflineIncomeController* income = OfflineIncomeController::Instance();
        const bool hasIncome = income && income->ShowIncome();
        if (offlineIncome) offlineIncome->SetActive(hasIncome);
        if (hasIncome) GameEventManager::Instance().OnIncome();
        save.IncomeShow = true;
    }
    // Started on both paths, so the timer is restarted even when no income was offered.
    StartCoroutine(CheckOfflineIncome());
}

engine::Coroutine PanelManager::CheckOfflineIncome() {
    co_await engine::WaitSeconds(kIncomeCheckPeriod);
    // Polls every 0.2 seconds until the income controller exists, starts its timer once and then
    // ends. CancelPendingShows stops this too.
    _isResult = true;
    while (_isResult) {
        if (OfflineIncomeController* income = OfflineIncomeController::Instance()) {
            income->StartTimerDate();
            _isResult = false;
        }
        co_await engine::WaitSeconds(kIncomeCheckPeriod);
    }
}

void PanelManager::ShowScreen(UIScreen* screen, float delay) {
    if (screen == nullptr) return;
    // Zero shows the screen within this call, with no coroutine that a later cancel could stop.
    if (delay == 0.0f) {
        screen->Show();
        return;
    }
    // The wait holds a handle, not the raw pointer, and tests it afterwards, since the screen may
    // be gone by then.
    StartCoroutine(WaitAndShow(delay, [screen = engine::Handle<UIScreen>(screen)] {
        if (screen) screen->Show();
    }));
}

engine::Coroutine PanelManager::WaitAndShow(float delay, std::function<void()> callBack) {
    co_await engine::WaitSeconds(delay);
    if (callBack) callBack();
}

void PanelManager::Replace(UIScreen* screen, float delay) {
    // A null screen ignores the delay and simply hides everything, as ShowScreen does nothing with
    // null.
    if (delay == 0.0f || screen == nullptr) {
        HideAllScreens();
        ShowScreen(screen, 0.0f);
        return;
    }
    // Cancelled before the new wait starts, or that wait would be stopped as well. The old screens
    // stay up during the delay.
    CancelPendingShows();
    StartCoroutine(WaitAndShow(delay, [this, screen = engine::Handle<UIScreen>(screen)] {
        // HideAllScreens would not do here: it stops all coroutines, including the one running
        // this callback.
        HideShownScreens();
        if (screen) screen->Show();
    }));
}

void PanelManager::CancelPendingShows() {
    // Stops every coroutine of this component, so the income poll ends along with the delayed
    // shows.
    _isResult = false;
    StopAllCoroutines();
}

void PanelManager::HideShownScreens() {
    for (UIScreen* screen : gameObject().GetComponentsInChildren<UIScreen>()) {
        // Nested screens are left to their owners, and screens already inactive get no second
        // Hide.
        if (IsTopScreen(*screen) && screen->gameObject().activeInHierarchy()) screen->Hide();
    }
}

void PanelManager::HideAllScreens() {
    CancelPendingShows();
    HideShownScreens();
}

void PanelManager::ShowCombatHud() {
    ReplaceScreen<CombatHudScreen>(0.0f);
}

void PanelManager::ShowRevive(std::function<void()> declined) {
    ReplaceScreen<ReviveScreen>(std::move(declined), 0.0f);
}

void PanelManager::AddScreenToQueue(std::function<void()> action, std::function<bool()> condition) {
    // The condition is kept and asked when the step's turn comes, not now. Both functions must be
    // callable, since ShowNextScreen calls them unchecked.
    _screenQueue.push_back({std::move(action), std::move(condition)});
}

void PanelManager::ShowNextScreen(float /*delay*/) {
    while (!_screenQueue.empty()) {
        // Moved out and popped before anything is called, so an action that touches the queue
        // finds it already advanced and cannot destroy itself. Steps whose condition fails are
        // dropped for good; an empty queue does nothing.
        ScreenQueueItem item = std::move(_screenQueue.front());
        _screenQueue.pop_front();
        if (item.condition()) {
            item.action();
            return;
        }
    }
}

void PanelManager::ShowCompletedSequence(bool isWin, bool isPlayerDiedBySelf,
                                         std::optional<ProgressBarInfo> newElement,
                                         std::optional<ProgressBarInfo> newSkin) {
    // Steps left over from an earlier sequence must not run ahead of this one.
    ClearQueue();
    // The win screen's boost may complete the element after the queue is built.
    auto element = std::make_shared<std::optional<ProgressBarInfo>>(std::move(newElement));
    const bool isSkinNew = newSkin && newSkin->isNew;
    // Settled now and captured by value, so both chest steps get the same answer even if
    // availability changes while earlier screens are up.
    const bool isChest = BrennikManager::IsChestsAvailable() && isWin && IsChestGameAvailable();

    const ResultChunk lost{ChunkType::Result, true};
    const ResultChunk won{ChunkType::Result, false};
    // The callback marks the shared element as new, and the new-element step reads that same
    // object when its turn comes. A copy would keep the old answer and skip the screen.
    const auto winIntent = [element, newSkin] {
        const bool isSkinBar = BrennikManager::IsNewSkinBarAvailable();
        return WinScreenIntent{*element, isSkinBar ? newSkin : std::nullopt, [element] {
                                   if (element->has_value()) (*element)->isNew = true;
                               }};
    };
    // Order is the order on screen. A plain win runs the win screen and then LeaveLevel; a loss
    // runs one of the two lose screens, chosen by isPlayerDiedBySelf. The new-skin screen is
    // listed twice with opposite conditions: before the win screen when the skin bar is off, after
    // it when the bar is on. LeaveLevel always holds, so the queue ends there.
    const ScreenQueueItem steps[] = {
        {ResultStep<LoseScreen>(lost, ResultWait::Lose),
         [isWin, isPlayerDiedBySelf] { return !isWin && isPlayerDiedBySelf; }},
        {ResultStep<CombatLoseScreen>(lost, ResultWait::Lose),
         [isWin, isPlayerDiedBySelf] { return !isWin && !isPlayerDiedBySelf; }},
        {ResultStep<NewHatScreen>({ChunkType::NewHat}, ResultWait::Win),
         [isWin] { return isWin && !BrennikManager::IsChestsAvailable() && IsHatOpened(); }},
        {ResultStep<NewSkinScreen>({ChunkType::NewSkin}, ResultWait::Win),
         [isSkinNew] { return !BrennikManager::IsNewSkinBarAvailable() && isSkinNew; }},
        {ResultStep<WinScreen>(won, ResultWait::Win, winIntent), [isWin] { return isWin; }},
        {ResultStep<NewElementScreen>({ChunkType::NewElement}, ResultWait::None),
         [element] { return element->has_value() && (*element)->isNew; }},
        {ResultStep<NewSkinScreen>({ChunkType::NewSkin}, ResultWait::None),
         [isSkinNew] { return BrennikManager::IsNewSkinBarAvailable() && isSkinNew; }},
        {ResultStep<ChestReadyScreen>({ChunkType::Chest}, ResultWait::None),
         [isChest] { return isChest; }},
        {ResultStep<ChestScreen>({}, ResultWait::None), [isChest] { return isChest; }},
        {[this, isWin] { LeaveLevel(isWin); }, [] { return true; }},
    };
    for (const ScreenQueueItem& step : steps) AddScreenToQueue(step.action, step.condition);
    ShowNextScreen();
}

void PanelManager::LeaveLevel(bool isWin) {
    if (ChunkManager* chunks = ChunkManager::Instance()) chunks->TrackChunkCompleted(false);
    // The last screen stays up while the level fades out and goes with the level's scene, so
    // neither the fade nor the moment after an advert shows a bare scene; the fader keeps
    // fingers off it, and nothing delayed may come up over it.
    CancelPendingShows();
    // Set before the event goes out, so its listeners already find the level marked as left.
    _isLevelLeft = true;
    GameEventManager& bus = GameEventManager::Instance();
    if (isWin) {
        bus.OnLevelContinueButtonClicked();
    } else {
        bus.OnLevelRestartButtonClicked();
    }
}

}  // namespace game
