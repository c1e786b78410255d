#pragma once

#include <vector>

#include "game/remote/remote_data.h"
#include "game/remote/remote_data_asset.h"

namespace game {

// Won levels each successive boss skin takes to earn; the last entry applies to all later ones.
struct EnemiesListData : RemoteData<EnemiesListData> {
    std::vector<int> levelsToNewSkin;

    template <class V>
    void Reflect(V& v) {
        v("levelsToNewSkin", levelsToNewSkin);
    }
};

using EnemiesListSetup = RemoteDataAsset<EnemiesListData>;

}  // namespace game
