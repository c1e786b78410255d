/*
 * Draws an upgrade button and carries out its purchases. Setup picks one of three looks from the
 * player's money, the price and the advert flag. A click or a rewarded advert buys a level and
 * then announces it on the bus, and each enabled button answers with Recalculate, which ends in
 * Setup again. A saved reward date starts the Timer coroutine, whose end reaches the same
 * recalculation through StartReward and ChekReward.
 */
#include "game/ui/pumping_element.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/device_clock.h"
#include "engine/platform/haptics.h"
#include "game/character/character.h"
#include "game/character/player_pumping_port.h"
#include "game/combat/player_pumping_controller.h"
#include "game/core/game_controller.h"
#include "game/core/game_event_manager.h"
#include "game/core/level_flow_ports.h"
#include "game/persistence/player_data.h"
#include "game/remote/brennik_manager.h"
#include "game/ui/rewarded_advert.h"

namespace game {
namespace {

bool IsUpgrade(PumpingType type) {
    return type == PumpingType::HEALTH || type == PumpingType::DAMAGE;
}

// The player's fighter takes the new level at once when its upgrades reach it; otherwise (no
// fighter yet, or none wired to the upgrades) the level is still bought, and the fighter reads
// it when it is next made.
void BuyLevel(PumpingType type, bool money) {
    // Other types buy nothing, though the callers still announce the click.
    if (!IsUpgrade(type)) return;
    Character* player = GameController::Player();
    if (player && PlayerPumpingPort::Instance()) {
        player->SetParameters(type, money);
        // One purchase takes one path, the fighter's or the controller's, never both.
        return;
    }
    PlayerPumpingController* pumping = PlayerPumpingController::Instance();
    if (pumping == nullptr) return;
    if (type == PumpingType::HEALTH) {
        pumping->SetHealth(money);
    } else {
        pumping->SetDamage(money);
    }
}

void LightPulse() {
    engine::Haptics::Device().Impact(engine::ImpactStyle::Light);
}

}  // namespace

std::string_view PumpingElement::RewardPumpingKey() const {
    switch (pumpingType) {
        case PumpingType::HEALTH: return BrennikManager::RewardPumpingHealth;
        case PumpingType::DAMAGE: return BrennikManager::RewardPumpingDamage;
        default: return "none";
    }
}

// These subscriptions have their own holder, because OnDisable resets _connections and Awake would
// not run again to restore them.
void PumpingElement::Awake() {
    if (moneyButton)
        _buttonConnections += moneyButton->onClick.Subscribe<&PumpingElement::OnClick>(this);
    if (advertisingButton) {
        _buttonConnections +=
            advertisingButton->onClick.Subscribe<&PumpingElement::ShowRewarded>(this);
    }
}

void PumpingElement::OnEnable() {
    GameEventManager& bus = GameEventManager::Instance();
    _connections += bus.PumpingButtonClicked.Subscribe<&PumpingElement::Recalculate>(this);
    _connections += bus.StartReward.Subscribe<&PumpingElement::ChekReward>(this);
    // The cool-down hangs on the saved date rather than on this button's own advert, so each
    // enabled button starts its clock when any of them is paid for that way.
    _connections +=
        PlayerData::Instance().dateTimeReward.OnSaved.Subscribe<&PumpingElement::SetAmount>(this);
}

void PumpingElement::OnDisable() {
    _connections.Reset();
}

// With 100 money and a price of 100 the level is affordable and the advert button stays hidden,
// even if isAdvert is true. At a price of 150, isAdvert swaps the money button for the advert
// button; without it the money button stays visible but cannot be pressed, and the off look is
// used.
void PumpingElement::Setup(PumpingType type, int price, bool isAdvert) {
    const int money = PlayerData::Instance().GetMoney();
    const bool affordable = money >= price;
    pumpingType = type;
    if (priceTMP) priceTMP->text = std::to_string(price);
    if (moneyButton) moneyButton->SetInteractable(affordable);
    if (advertisingButton) advertisingButton->gameObject().SetActive(isAdvert);

    if (IsUpgrade(type)) {
        const save::CharInfo& levels = PlayerData::Instance().charInfo.Value();
        const bool health = type == PumpingType::HEALTH;
        if (level) {
            level->text = "LVL " + std::to_string(health ? levels.levelHealth : levels.levelDamage);
        }
        // The icon goes dark only when neither money nor an advert can get the level.
        const bool off = !affordable && !isAdvert;
        if (icon) {
            icon->sprite = health ? (off ? healthOffSprite : healthSprite)
                                  : (off ? damageOffSprite : damageSprite);
        }
    }

    const bool advertOffered = !affordable && isAdvert;
    if (affordable) {
        SetBackground(backgroundOnSprite);
        SetMoneySprite(moneyOnSprite);
    } else if (advertOffered) {
        // The money sprite is left as it was, since the money button is hidden in this state.
        SetBackground(backgroundAdvertisingSprite);
    } else {
        SetBackground(backgroundOffSprite);
        SetMoneySprite(moneyOffSprite);
    }
    if (moneyButton) moneyButton->gameObject().SetActive(!advertOffered);
    if (advertisingButton) advertisingButton->gameObject().SetActive(advertOffered);
    SetAnimationEnabled(affordable || advertOffered);
}

void PumpingElement::SetBackground(const Look& look) {
    if (!background) return;
    background->sprite = look.sprite;
    background->color = look.color;
}

void PumpingElement::SetMoneySprite(const std::string& sprite) {
    if (moneyImage) moneyImage->sprite = sprite;
}

void PumpingElement::SetAnimationEnabled(bool isEnabled) {
    // Setup runs after each purchase, so an unchanged state must return here or the looping
    // animation would start over each time.
    if (isEnabled == _isAnimate) return;
    _isAnimate = isEnabled;
    if (!constantAnimation) return;
    if (isEnabled) {
        constantAnimation->StartAnimation(0.0f);
    } else {
        constantAnimation->StopAnimation(0.0f);
        constantAnimation->Reset();
    }
}

void PumpingElement::Recalculate() {
    PlayerPumpingController* pumping = PlayerPumpingController::Instance();
    if (pumping == nullptr) return;
    const int price = pumping->CalculatePrice(pumpingType);
    Setup(pumpingType, price, pumping->SetRewardButton(pumpingType, RewardPumpingKey()));
}

void PumpingElement::OnClick() {
    if (_isAdvertOpen) return;
    BuyLevel(pumpingType, true);
    // Announced after the level is bought, so the recalculation works from the new level and the
    // money left.
    GameEventManager::Instance().OnPumpingButtonClicked();
    if (animation) {
        animation->startAnimationTime = animationTime;
        animation->StartAnimation(0.0f);
    }
    LightPulse();
    if (FlowAudio* audio = FlowAudio::Instance()) audio->PlaySound("sfx_button_click");
}

void PumpingElement::ShowRewarded() {
    if (_isAdvertOpen) return;
    // Raised before the request, so a callback that came at once would still clear it; raised
    // afterwards, it would stay up and block both buttons.
    _isAdvertOpen = true;
    LightPulse();
    ShowRewardedFor<&PumpingElement::OnRewardClosed>(RewardPumpingKey(), *this);
}

void PumpingElement::OnRewardClosed(bool rewarded) {
    // Cleared whether or not the reward was earned, so an advert closed early leaves the button
    // usable.
    _isAdvertOpen = false;
    if (!rewarded) return;
    if (PlayerPumpingController* pumping = PlayerPumpingController::Instance()) pumping->SetDate();
    BuyLevel(pumpingType, false);
    GameEventManager& bus = GameEventManager::Instance();
    bus.OnPumpingButtonClicked();
    bus.ShowPumpingEnabled(false);
    if (advertisingButton) advertisingButton->gameObject().SetActive(false);
}

void PumpingElement::SetAmount(const save::Date& /*date*/) {
    // The old clock stops before the checks, so a button never runs two, and a repeated save
    // restarts the count.
    StopCoroutine(_timer);
    PlayerPumpingController* pumping = PlayerPumpingController::Instance();
    if (pumping == nullptr || !isActiveAndEnabled()) return;
    _timer = StartCoroutine(Timer(pumping->GetTimeStarting()));
}

// The device clock is read once and frame time is added from there. With a duration of 60 and a
// date saved 20 seconds ago, elapsed starts at 20 and the loop runs for about 40 seconds more; a
// date older than the duration skips the wait.
engine::Coroutine PumpingElement::Timer(int duration) {
    PlayerData& data = PlayerData::Instance();
    const engine::DateTime since = save::ReadMoment(data.dateTimeReward.Value(), "DateTimeReward");
    double elapsed = engine::DeviceClock::Device().Now().SecondsSince(since);
    while (elapsed < duration) {
        co_await engine::NextFrame();
        elapsed += world().time().deltaTime();
    }
    // Every button keeps its own clock; the first to finish ends the cool-down for all.
    if (!PlayerData::Instance().pumpingEnabled) co_return;
    // Lowered before the announcement, so whatever runs in answer to it already finds the flag
    // down.
    PlayerData::Instance().pumpingEnabled = false;
    GameEventManager::Instance().OnStartReward();
}

void PumpingElement::ChekReward() {
    // Nothing is bought here; the click announcement serves as the signal to recalculate.
    GameEventManager::Instance().OnPumpingButtonClicked();
}

}  // namespace game
