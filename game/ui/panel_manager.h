#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/assets/link.h"
#include "engine/core/connections.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "game/core/level_flow_ports.h"
#include "game/ui/ui_screen.h"

namespace game {

// Holds every screen of a level scene as its children: finds them by type, shows them at once
// or after a delay, replaces whatever is shown, and at the end of a run plays the result queue,
// a list of (action, condition) steps built in one go. Each screen asks for the next step when
// the player is done with it; the last step leaves the level through the event bus.
class PanelManager : public FlowScreens {
public:
    static PanelManager* Instance() { return dynamic_cast<PanelManager*>(FlowScreens::Instance()); }

    engine::assets::Link<engine::GameObject> offlineIncome;
    float showWinPanelDelay = 1.0f;
    float showLosePanelDelay = 1.0f;

    // The first child screen of the type, inactive ones included.
    template <class TScreen>
    TScreen* GetScreen() const {
        return gameObject().GetComponentInChildren<TScreen>(true);
    }
    template <class TScreen>
    TScreen* ShowScreen(float delay = 0.0f) {
        TScreen* screen = GetScreen<TScreen>();
        ShowScreen(static_cast<UIScreen*>(screen), delay);
        return screen;
    }
    template <class TScreen, class TIntent>
    TScreen* ShowScreen(TIntent intent, float delay = 0.0f) {
        TScreen* screen = GetScreen<TScreen>();
        if (screen) screen->SetIntent(std::move(intent));
        ShowScreen(static_cast<UIScreen*>(screen), delay);
        return screen;
    }
    // Shows the screen in place of every other. With a delay the screens shown now stay until
    // it appears, so the player never looks at a bare scene in between; pending shows are
    // cancelled at once either way.
    template <class TScreen>
    TScreen* ReplaceScreen(float delay = 0.0f) {
        TScreen* screen = GetScreen<TScreen>();
        Replace(screen, delay);
        return screen;
    }
    template <class TScreen, class TIntent>
    TScreen* ReplaceScreen(TIntent intent, float delay = 0.0f) {
        CancelPendingShows();
        TScreen* screen = GetScreen<TScreen>();
        if (screen) screen->SetIntent(std::move(intent));
        Replace(screen, delay);
        return screen;
    }

    // Cancels pending delayed shows and the income check, and hides every shown screen.
    void HideAllScreens();
    // Once the result queue has left the level, its last screen only waits to go with it.
    bool isLevelLeft() const { return _isLevelLeft; }

    void ShowCompletedSequence(bool isWin, bool isPlayerDiedBySelf,
                               std::optional<ProgressBarInfo> newElement,
                               std::optional<ProgressBarInfo> newSkin) override;
    void ShowCombatHud() override;
    void ShowRevive(std::function<void()> declined) override;

    // Runs the first remaining step whose condition holds, dropping the ones before it. The
    // step decides its own delay; the argument is kept for the screens that pass one.
    void ShowNextScreen(float delay = 0.0f);
    // Offers the money earned while the app was closed, once per run of the app.
    void ShowIncomePanel();

    template <class V>
    void Reflect(V& v) {
        v("offlineIncome", offlineIncome);
        v("showWinPanelDelay", showWinPanelDelay);
        v("showLosePanelDelay", showLosePanelDelay);
    }

protected:
    void Awake() override;

private:
    struct ScreenQueueItem {
        std::function<void()> action;
        std::function<bool()> condition;
    };

    // Which of the scene's delays a result screen waits for; only the first screen of a
    // sequence waits at all.
    enum class ResultWait { None, Win, Lose };
    // The chunk a result screen starts; none for a screen that continues the one before.
    struct ResultChunk {
        const char* type = nullptr;
        bool isPreviousFailed = false;
    };
    struct NoIntent {};

    float Delay(ResultWait wait);
    void StartChunk(ResultChunk chunk);
    // The queue step that shows TScreen in place of the others; makeIntent, when given, builds
    // the screen's intent at the moment it is shown.
    template <class TScreen, class TMakeIntent = NoIntent>
    std::function<void()> ResultStep(ResultChunk chunk, ResultWait wait,
                                     TMakeIntent makeIntent = {}) {
        return [this, chunk, wait, makeIntent] {
            if (!HasQueuedScreen<TScreen>()) return;
            StartChunk(chunk);
            if constexpr (std::is_same_v<TMakeIntent, NoIntent>) {
                ReplaceScreen<TScreen>(Delay(wait));
            } else {
                auto intent = makeIntent();
                ReplaceScreen<TScreen>(std::move(intent), Delay(wait));
            }
        };
    }
    // The end of the result queue: the next level after a win, the same one again after a loss.
    void LeaveLevel(bool isWin);

    void ShowFirstScreen();
    void ShowScreen(UIScreen* screen, float delay);
    void Replace(UIScreen* screen, float delay);
    void CancelPendingShows();
    void HideShownScreens();
    void AddScreenToQueue(std::function<void()> action, std::function<bool()> condition);
    void ClearQueue() { _screenQueue.clear(); }
    // A step whose screen this scene lacks moves straight on, so the queue always reaches its
    // end and the level is left.
    template <class TScreen>
    bool HasQueuedScreen() {
        if (GetScreen<TScreen>()) return true;
        engine::Log::Warning("PanelManager: no " + engine::TypeName<TScreen>() +
                             " in the scene; the result queue goes on without it");
        ShowNextScreen();
        return false;
    }
    engine::Coroutine WaitAndShow(float delay, std::function<void()> callBack);
    engine::Coroutine CheckOfflineIncome();

    bool _isResult = false;
    bool _isWaitedAfterResult = false;
    bool _isLevelLeft = false;
    std::deque<ScreenQueueItem> _screenQueue;
    engine::Connections _connections;
};

}  // namespace game
