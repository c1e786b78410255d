/*
 * Declares the player's upgrade record, which is turned into JSON and back through Reflect, and
 * the asset type that carries its authored default.
 */
#pragma once

#include "game/remote/remote_data.h"
#include "game/remote/remote_data_asset.h"

namespace game {

// The player's health and damage upgrades: effects, prices and the advert-paid cool-down.
struct PlayerPumpingData : RemoteData<PlayerPumpingData> {
    int timeStartingReward = 0;
    // The only number here that does not start at zero; a record built without an asset therefore
    // has zero health, damage and prices, but still carries 2 here.
    int showElementsUI = 2;
    float initialHealth = 0;
    float initialDamage = 0;
    float initialAdrenalinMultiplier = 0;
    // The damage and health halves run in parallel: a start level, three growth values and four
    // prices each. A field added to one half usually has a counterpart to consider in the other.
    int levelStartDamage = 0;
    float damageUp = 0;
    int damageStep = 0;
    float damageUpStep = 0;
    int priceDamageStart = 0;
    int priceUpLevelDamage = 0;
    int priceStepDamage = 0;
    int priceUpStepDamage = 0;
    int levelStartHealth = 0;
    float healthUp = 0;
    int healthStep = 0;
    float healthUpStep = 0;
    int priceHealthStart = 0;
    int priceUpLevelHealth = 0;
    int priceStepHealth = 0;
    int priceUpStepHealth = 0;
    bool setAllButtonReward = false;
    bool playReward = false;

    template <class V>
    void Reflect(V& v) {
        // A field takes part in the JSON only if it is listed here. One that is declared above but
        // not listed would keep its initial value whatever the authored asset or the remote text
        // says.
        v("timeStartingReward", timeStartingReward);
        v("showElementsUI", showElementsUI);
        v("initialHealth", initialHealth);
        v("initialDamage", initialDamage);
        v("initialAdrenalinMultiplier", initialAdrenalinMultiplier);
        v("levelStartDamage", levelStartDamage);
        v("damageUp", damageUp);
        v("damageStep", damageStep);
        v("damageUpStep", damageUpStep);
        v("priceDamageStart", priceDamageStart);
        v("priceUpLevelDamage", priceUpLevelDamage);
        v("priceStepDamage", priceStepDamage);
        v("priceUpStepDamage", priceUpStepDamage);
        v("levelStartHealth", levelStartHealth);
        v("healthUp", healthUp);
        v("healthStep", healthStep);
        v("healthUpStep", healthUpStep);
        v("priceHealthStart", priceHealthStart);
        v("priceUpLevelHealth", priceUpLevelHealth);
        v("priceStepHealth", priceStepHealth);
        v("priceUpStepHealth", priceUpStepHealth);
        v("setAllButtonReward", setAllButtonReward);
        v("playReward", playReward);
    }
};

using PlayerPumpingSetup = RemoteDataAsset<PlayerPumpingData>;

}  // namespace game
