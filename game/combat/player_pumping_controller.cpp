/*
 * Sells the player's health and damage upgrades and works out the stats they give. Show prices
 * both upgrades and announces each offer on the event bus; SetHealth and SetDamage then go through
 * BuyLevel, which charges the stored price, raises the saved level and reports the gain. The
 * prices list is shared state: CalculatePrice appends to it, and GetRewardButton uses its highest
 * entry to decide which offer may be had for an advert. A saved date and the pumpingEnabled flag
 * hold adverts back for a while after SetDate.
 */
#include "game/combat/player_pumping_controller.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/math/integer.h"
#include "engine/platform/device_clock.h"
#include "game/combat/stepped_progression.h"
#include "game/core/game_event_manager.h"
#include "game/persistence/player_data.h"
#include "game/remote/brennik_manager.h"
#include "game/remote/brennik_wrapper.h"

namespace game {
namespace {

int GameLevel() {
    return PlayerData::Instance().level.Value();
}

// The shortest text that reads back as the same float ("120", "12.5").
std::string FloatText(float value) {
    char text[32];
    // std::to_chars writes no terminating zero, so the string is built from the end pointer it
    // returns.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

const save::CharInfo& Levels() {
    return PlayerData::Instance().charInfo.Value();
}

SteppedProgression<float> HealthOf(const PlayerPumpingData& d) {
    return {d.initialHealth, d.healthUp, d.healthStep, d.healthUpStep};
}

SteppedProgression<float> DamageOf(const PlayerPumpingData& d) {
    return {d.initialDamage, d.damageUp, d.damageStep, d.damageUpStep};
}

}  // namespace

std::string PlayerPumpingController::CheckPrices(const PlayerPumpingData& data) {
    const std::pair<const char*, int> prices[] = {
        {"priceDamageStart", data.priceDamageStart},
        {"priceUpLevelDamage", data.priceUpLevelDamage},
        {"priceUpStepDamage", data.priceUpStepDamage},
        {"priceHealthStart", data.priceHealthStart},
        {"priceUpLevelHealth", data.priceUpLevelHealth},
        {"priceUpStepHealth", data.priceUpStepHealth},
    };
    for (const auto& [name, price] : prices) {
        // Zero is accepted as a price. The first negative one is reported by name, and an empty
        // string means the data passes.
        if (price < 0)
            return std::string(name) + " must be 0 or more, not " + std::to_string(price);
    }
    return {};
}

bool PlayerPumpingController::IsPumpingAvailable() {
    const PlayerPumpingData& d = CurrentSetupData();
    // One unlocked upgrade is enough to open the offer; Show tests each level limit again for its
    // own slot.
    return GameLevel() >= d.levelStartDamage || GameLevel() >= d.levelStartHealth;
}

float PlayerPumpingController::InitialAdrenalinMultiplier() {
    return CurrentSetupData().initialAdrenalinMultiplier;
}

float PlayerPumpingController::GetHealth() {
    // Upgrade level 1 is zero steps and gives the initial value, so the saved level is lowered by
    // one here, as it is for damage and for prices.
    const float health = HealthOf(CurrentSetupData()).ValueAfter(Levels().levelHealth - 1);
    engine::Log::Info("HEALTH:" + FloatText(health));
    return health;
}

float PlayerPumpingController::GetDamage() {
    const float damage = DamageOf(CurrentSetupData()).ValueAfter(Levels().levelDamage - 1);
    engine::Log::Info("DAMAGE: " + FloatText(damage));
    return damage;
}

int PlayerPumpingController::CalculatePrice(PumpingType type) {
    const PlayerPumpingData& d = CurrentSetupData();
    int price = 0;
    if (type == PumpingType::HEALTH) {
        price = SteppedProgression<int>{d.priceHealthStart, d.priceUpLevelHealth, d.priceStepHealth,
                                        d.priceUpStepHealth}
                    .ValueAfter(Levels().levelHealth - 1);
        _priceHealth = price;
    } else if (type == PumpingType::DAMAGE) {
        price = SteppedProgression<int>{d.priceDamageStart, d.priceUpLevelDamage, d.priceStepDamage,
                                        d.priceUpStepDamage}
                    .ValueAfter(Levels().levelDamage - 1);
        _priceDamage = price;
    }
    // Each call adds an entry, including a 0 for a type that has no price, and repeated calls add
    // repeated entries. That does no harm to the readers, which look only for the highest.
    prices.push_back(price);
    return price;
}

void PlayerPumpingController::Show() {
    GameEventManager& bus = GameEventManager::Instance();
    if (!IsPumpingAvailable()) {
        bus.ShowPumpingEnabled(false);
        return;
    }
    bus.ShowPumpingEnabled(true);
    // Both prices are needed before the first offer goes out. With damage at 80 and health at 120,
    // damage offered before health was priced would look like the dearest and could wrongly get
    // the advert.
    _priceDamage = CalculatePrice(PumpingType::DAMAGE);
    _priceHealth = CalculatePrice(PumpingType::HEALTH);
    const PlayerPumpingData& d = CurrentSetupData();
    for (int slot = 0; slot < d.showElementsUI; ++slot) {
        // Slots are fixed: while health is still locked, slot 1 stays empty and no other upgrade
        // moves into it.
        if (slot == 0 && GameLevel() >= d.levelStartDamage) {
            InstantiatePumpingElement(PumpingType::DAMAGE);
        } else if (slot == 1 && GameLevel() >= d.levelStartHealth) {
            InstantiatePumpingElement(PumpingType::HEALTH);
        } else if (slot == 2) {
            InstantiatePumpingElement(PumpingType::SPEED);
        }
    }
}

void PlayerPumpingController::InstantiatePumpingElement(PumpingType type) {
    // Must come before GetRewardButton, because it may clear the pumpingEnabled flag read there.
    ControlDateTime();
    GameEventManager& bus = GameEventManager::Instance();
    if (type != PumpingType::HEALTH && type != PumpingType::DAMAGE) {
        bus.SetPumping(type, 0, false);
        return;
    }
    const bool health = type == PumpingType::HEALTH;
    // Uses the stored price, so CalculatePrice has to have run for this type, as Show makes sure.
    const int price = health ? _priceHealth : _priceDamage;
    const std::string_view placement =
        health ? BrennikManager::RewardPumpingHealth : BrennikManager::RewardPumpingDamage;
    const bool advert = GetRewardButton(price) && BrennikWrapper::isRewardedAvailable(placement);
    bus.SetPumping(type, price, advert);
}

bool PlayerPumpingController::GetRewardButton(int price) {
    const int money = PlayerData::Instance().GetMoney();
    const int max = prices.empty() ? 0 : *std::max_element(prices.begin(), prices.end());
    // With 50 money and prices of 80 and 120, only the 120 offer gets the advert unless
    // setAllButtonReward is on. A price the player can pay in full gets none.
    return money < price && !PlayerData::Instance().pumpingEnabled &&
           (price == max || CurrentSetupData().setAllButtonReward);
}

bool PlayerPumpingController::SetRewardButton(PumpingType type, std::string_view rewardKey) {
    if (type != PumpingType::HEALTH && type != PumpingType::DAMAGE) return false;
    // CalculatePrice runs before GetRewardButton is entered, so the fresh price is already in the
    // list it is compared with.
    return GetRewardButton(CalculatePrice(type)) && BrennikWrapper::isRewardedAvailable(rewardKey);
}

float PlayerPumpingController::SetHealth(bool money) {
    return BuyLevel(PumpingType::HEALTH, money);
}

float PlayerPumpingController::SetDamage(bool money) {
    return BuyLevel(PumpingType::DAMAGE, money);
}

float PlayerPumpingController::BuyLevel(PumpingType type, bool money) {
    PlayerData& data = PlayerData::Instance();
    const bool health = type == PumpingType::HEALTH;
    // Charges the price stored by the last CalculatePrice, which belongs to the level before the
    // raise. The balance is not checked here, and without money the level is raised at no charge.
    if (money) data.SetMoney(-(health ? _priceHealth : _priceDamage));
    save::CharInfo& levels = data.charInfo.MutableValue();
    int& level = health ? levels.levelHealth : levels.levelDamage;
    level = engine::math::SaturatingAdd(level, 1);
    // Saved before the event goes out, so listeners already find the raised level.
    data.charInfo.Save();
    GameEventManager& bus = GameEventManager::Instance();
    bus.OnPumpingLevelRaised(type);
    const auto progression = health ? HealthOf(CurrentSetupData()) : DamageOf(CurrentSetupData());
    // level refers to the saved field and is already raised: going from 1 to 2 asks for the
    // increment at step 1, which is what this purchase added.
    const float gained = progression.LastIncrementAt(level - 1);
    bus.ShowPumpingEnabled(false);
    return gained;
}

void PlayerPumpingController::ControlDateTime() {
    PlayerData& data = PlayerData::Instance();
    const engine::DateTime since = save::ReadMoment(data.dateTimeReward.Value(), "DateTimeReward");
    const double passed = engine::DeviceClock::Device().Now().SecondsSince(since);
    // The wait must be exceeded, not just reached. A clock moved back gives a negative time and
    // leaves the flag as it was. Once the wait is over, each call raises the event again, so one
    // Show can raise it several times.
    if (passed > CurrentSetupData().timeStartingReward) {
        data.pumpingEnabled = false;
        GameEventManager::Instance().OnStartReward();
    }
}

void PlayerPumpingController::SetDate() {
    PlayerData& data = PlayerData::Instance();
    // While this is set, GetRewardButton refuses adverts; ControlDateTime clears it once the wait
    // counted from this date has passed.
    data.pumpingEnabled = true;
    const engine::DateTime now = engine::DeviceClock::Device().Now();
    data.dateTimeReward.SetValue({now, now.ToString()});
    data.dateTimeReward.Save();
}

int PlayerPumpingController::GetTimeStarting() {
    return CurrentSetupData().timeStartingReward;
}

}  // namespace game
