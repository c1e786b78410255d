/*
 * Keeps a button's look in step with whether its rewarded advert is ready, and lets a press
 * through only when it is. Initialize and a polling coroutine both go through RefreshState to
 * SetState, which stores the answer that OnClickReward later reads, so a press follows the look on
 * show rather than asking the service again.
 */
#include "game/ui/reward_button.h"

#include "game/remote/brennik_manager.h"
#include "game/remote/brennik_wrapper.h"

namespace game {
namespace {
constexpr float kAvailabilityPeriod = 0.2f;
constexpr float kNoAdsMessageSeconds = 2.0f;
}  // namespace

void RewardButton::Awake() {
    // The ready look is saved before SetState can overwrite it; it is what the button returns to.
    if (buttonBackground) _activeBackgroundSprite = buttonBackground->sprite;
    if (icon) _activeIconColor = icon->color;
    if (button) _connections += button->onClick.Subscribe<&RewardButton::OnClickReward>(this);
}

void RewardButton::OnEnable() {
    // Clears any earlier poll, so only one runs after the button is enabled again.
    StopAllCoroutines();
    StartCoroutine(CheckAdsAvailability());
}

// The message's timer stops with the button; a screen shown again must not find it still up.
void RewardButton::OnDisable() {
    HideNoAdsMessage();
}

void RewardButton::Initialize(std::string advertPlacement) {
    placement = std::move(advertPlacement);
    RefreshState();
}

void RewardButton::RefreshState() {
    // Until a placement is set, the button counts as having no advert.
    SetState(!placement.empty() && BrennikWrapper::isRewardedAvailable(placement));
}

engine::Coroutine RewardButton::CheckAdsAvailability() {
    while (gameObject().activeInHierarchy()) {
        RefreshState();
        co_await engine::WaitSeconds(kAvailabilityPeriod);
    }
}

void RewardButton::SetState(bool newState) {
    _state = newState;
    if (activeState) activeState->SetActive(newState);
    if (inactiveState) inactiveState->SetActive(!newState);
    if (buttonAnimation) buttonAnimation->SetEnabled(newState);
    // Without the grey style the button stays interactable, so a press with no advert still brings
    // the message.
    if (!BrennikManager::UseGreyRewardedButtons()) return;
    if (button) button->SetInteractable(newState);
    if (buttonBackground) {
        buttonBackground->sprite = newState ? _activeBackgroundSprite : inactiveBackgroundSprite;
    }
    if (icon) icon->color = newState ? _activeIconColor : inactiveIconColor;
}

void RewardButton::OnClickReward() {
    if (!_state) {
        if (noAdsMessage) ShowNoAdsMessage();
        return;
    }
    if (OnClickAction) OnClickAction();
}

// Each press shows the message for its own full two seconds.
void RewardButton::ShowNoAdsMessage() {
    // Pressed at 0 and again at 1.5 s, the message goes at 3.5 s; the first timer would have
    // hidden it at 2.
    if (_noAdsMessageTimer) StopCoroutine(*_noAdsMessageTimer);
    noAdsMessage->SetActive(true);
    _noAdsMessageTimer = StartCoroutine(HideNoAdsMessageLater());
}

engine::Coroutine RewardButton::HideNoAdsMessageLater() {
    co_await engine::WaitSeconds(kNoAdsMessageSeconds);
    // Forgets this timer as it ends, so the next press does not try to stop it.
    _noAdsMessageTimer.reset();
    HideNoAdsMessage();
}

void RewardButton::HideNoAdsMessage() {
    if (noAdsMessage) noAdsMessage->SetActive(false);
}

}  // namespace game
