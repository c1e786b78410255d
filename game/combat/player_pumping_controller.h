#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/character/player_pumping_port.h"
#include "game/core/pumping_type.h"
#include "game/remote/player_pumping_data.h"
#include "game/remote/remote_setup.h"

namespace game {

// The player's two upgrades bought with money, health and damage: their effects and prices by
// level, and the advert-paid upgrade offered, at most once per cool-down, on a button the
// player cannot afford.
class PlayerPumpingController : public PlayerPumpingPort {
public:
    // The scene's upgrades (the port the player's set-up reads), or null.
    static PlayerPumpingController* Instance() {
        return dynamic_cast<PlayerPumpingController*>(PlayerPumpingPort::Instance());
    }

    // A record with a price number below 0 would pay the player for buying: the authored record
    // is used instead, with one warning.
    RemoteSetup<PlayerPumpingData> setup{&BrennikGameConfig::playerPumping, "playerPumping",
                                         &DefaultRemoteData::playerPumpingSetup, &CheckPrices};
    std::vector<int> prices;  // every price computed in this scene

    const PlayerPumpingData& DefaultSetupData() const { return setup.DefaultSetupData(); }
    const PlayerPumpingData& CurrentSetupData() { return setup.CurrentSetupData(); }

    bool IsPumpingAvailable();
    float InitialAdrenalinMultiplier() override;
    // At the current upgrade levels.
    float GetHealth() override;
    float GetDamage() override;
    int CalculatePrice(PumpingType type);

    // The level start screen opened: announces the buttons on the bus.
    void Show();
    void InstantiatePumpingElement(PumpingType type);
    bool GetRewardButton(int price);
    bool SetRewardButton(PumpingType type, std::string_view rewardKey);

    // Buy one level (paying the price computed last when money is true); returns what the
    // level adds.
    float SetHealth(bool money) override;
    float SetDamage(bool money) override;

    void ControlDateTime();
    void SetDate();
    int GetTimeStarting();

private:
    static std::string CheckPrices(const PlayerPumpingData& data);
    float BuyLevel(PumpingType type, bool money);

    int _priceDamage = 0;
    int _priceHealth = 0;
};

}  // namespace game
