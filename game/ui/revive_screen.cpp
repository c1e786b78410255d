#include "game/ui/revive_screen.h"

#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "game/core/game_event_manager.h"
#include "game/remote/brennik_manager.h"
#include "game/ui/combat_hud_screen.h"
#include "game/ui/panel_manager.h"
#include "game/ui/rewarded_advert.h"

namespace game {

void ReviveScreen::Awake() {
    // Listened to once, however often the screen is shown.
    if (noButton) _connections += noButton->onClick.Subscribe<&ReviveScreen::Decline>(this);
}

void ReviveScreen::Show() {
    _isAnswered = false;
    UIScreen::Show();
    _currentReviveTime = _maxReviveTime = reviveTime;
    StartCoroutine(UpdateTimer([this] { Decline(); }));
    if (RewardButton* revive = reviveButton.get()) {
        revive->Initialize(std::string(BrennikManager::RewardRevive));
        revive->OnClickAction = [this] { OnClickReviveButton(); };
    }
}

engine::Coroutine ReviveScreen::UpdateTimer(std::function<void()> onFinish) {
    while (_currentReviveTime > 0.0f) {
        _currentReviveTime -= world().time().deltaTime();
        if (fillSprite) fillSprite->SetFillAmount(_currentReviveTime / _maxReviveTime);
        if (fillText) {
            fillText->text = std::to_string(static_cast<int>(std::ceil(_currentReviveTime)));
        }
        co_await engine::NextFrame();
    }
    if (onFinish) onFinish();
}

void ReviveScreen::Decline() {
    if (_isAnswered) return;
    _isAnswered = true;
    StopAllCoroutines();
    if (Intent()) Intent()();
}

void ReviveScreen::OnClickReviveButton() {
    if (_isAnswered) return;
    _isAnswered = true;
    StopAllCoroutines();
    ShowRewardedFor<&ReviveScreen::OnReviveAdvertClosed>(BrennikManager::RewardRevive, *this);
}

void ReviveScreen::OnReviveAdvertClosed(bool rewarded) {
    // Either way the fight's own screen comes back at once: a revived fighter fights on, and a
    // fallen one lies under its empty bar until the lose screen replaces it, rather than over a
    // bare scene.
    if (PanelManager* panels = PanelManager::Instance()) {
        panels->ReplaceScreen<CombatHudScreen>(0.0f);
    }
    GameEventManager::Instance().OnReviveClicked(rewarded);
}

}  // namespace game
