#pragma once

#include <vector>

#include "game/remote/remote_data.h"
#include "game/remote/remote_data_asset.h"

namespace game {

// Lengths of the successive level spans that end in a hat level; the last one repeats.
struct AddHatsManagerData : RemoteData<AddHatsManagerData> {
    std::vector<int> levelsToNewHat;

    template <class V>
    void Reflect(V& v) {
        v("levelsToNewHat", levelsToNewHat);
    }
};

using AddHatsManagerSetup = RemoteDataAsset<AddHatsManagerData>;

}  // namespace game
