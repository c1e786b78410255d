/*
 * Declares the boss's balancing record, which travels as JSON through Reflect, and the asset type
 * that carries its authored default.
 */
#pragma once

#include "game/remote/remote_data.h"
#include "game/remote/remote_data_asset.h"

namespace game {

// How the boss's damage and health grow with the game level, and how revives soften it.
struct EnemyPumpingData : RemoteData<EnemyPumpingData> {
    // Zero here means that nothing was authored: a record built without an asset has no damage,
    // health, attack speed or reward.
    float damageStart = 0;
    float damageUp = 0;
    int damageStep = 0;
    float damageUpStep = 0;
    float healthStart = 0;
    float healthUp = 0;
    int healthStep = 0;
    float healthUpStep = 0;
    float attackSpeed = 0;
    int rewardStart = 0;
    int rewardUp = 0;
    int rewardUpStep = 0;
    // The two revive multipliers are the only fields that start above zero, so they keep a usable
    // value even in a record built without an asset.
    float reviveDamageMultiplier = 0.7f;
    float reviveMinMultiplier = 0.5f;

    template <class V>
    void Reflect(V& v) {
        v("damageStart", damageStart);
        v("damageUp", damageUp);
        v("damageStep", damageStep);
        v("damageUpStep", damageUpStep);
        v("healthStart", healthStart);
        v("healthUp", healthUp);
        v("healthStep", healthStep);
        v("healthUpStep", healthUpStep);
        v("attackSpeed", attackSpeed);
        v("rewardStart", rewardStart);
        v("rewardUp", rewardUp);
        v("rewardUpStep", rewardUpStep);
        v("reviveDamageMultiplier", reviveDamageMultiplier);
        v("reviveMinMultiplier", reviveMinMultiplier);
    }
};

using EnemyPumpingSetup = RemoteDataAsset<EnemyPumpingData>;

}  // namespace game
