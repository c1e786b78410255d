/*
 * Holds the chest game's balancing values as plain records that Reflect exposes by name.
 * ChestsManagerData is the whole record and contains a list of ChestGenerationData entries; no
 * rule or range is checked here, so code using the values has to cope with whatever was loaded.
 */
#pragma once

#include <vector>

#include "game/core/chest_reward_type.h"
#include "game/remote/remote_data.h"
#include "game/remote/remote_data_asset.h"

namespace game {

// The content of one chest of the chest game.
struct ChestGenerationData {
    // A default entry has no reward type, weight 0 and count 0.
    ChestRewardType rewardType = ChestRewardType::None;
    int initialWeight = 0;
    int count = 0;
    bool isBest = false;

    template <class V>
    void Reflect(V& v) {
        v("rewardType", rewardType);
        v("initialWeight", initialWeight);
        v("count", count);
        v("isBest", isBest);
    }
};

// Keys on the road and the chest game they open.
struct ChestsManagerData : RemoteData<ChestsManagerData> {
    int levelsToNewKey = 1;
    int keysToChestGame = 3;
    // Empty by default, unlike the numbers around it, so chest contents have to come from loaded
    // data.
    std::vector<ChestGenerationData> chestGenerationData;
    int numberOfGuaranteedRewards = 2;
    int bestMoneyReward = 0;
    int bestRewardWeightIncreaseByKey = 1;
    int bestRewardWeightIncreaseByAds = 2;

    template <class V>
    void Reflect(V& v) {
        // These strings are the data's keys: changing one cuts the field off from texts already
        // written with it.
        v("levelsToNewKey", levelsToNewKey);
        v("keysToChestGame", keysToChestGame);
        v("chestGenerationData", chestGenerationData);
        v("numberOfGuaranteedRewards", numberOfGuaranteedRewards);
        v("bestMoneyReward", bestMoneyReward);
        v("bestRewardWeightIncreaseByKey", bestRewardWeightIncreaseByKey);
        v("bestRewardWeightIncreaseByAds", bestRewardWeightIncreaseByAds);
    }
};

using ChestsManagerSetup = RemoteDataAsset<ChestsManagerData>;

}  // namespace game
