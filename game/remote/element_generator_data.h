/*
 * Declares the element generator's balancing record and the asset type that carries its authored
 * default.
 */
#pragma once

#include <vector>

#include "game/core/e_element.h"
#include "game/core/e_layer_type.h"
#include "game/remote/remote_data.h"
#include "game/remote/remote_data_asset.h"

namespace game {

// How the element generator picks the elements of a level's pick-up points and of the boss.
struct ElementGeneratorData : RemoteData<ElementGeneratorData> {
    // These values apply to a record constructed without an authored asset; excludeLayerGroups
    // then starts empty.
    int newElementMandatoryLevels = 2;
    int usedWeight = 1;
    int usedWeightTarget = 5;
    EElement cancelElement = EElement::Cancel;
    std::vector<ELayerType> excludeLayerGroups;
    float twoElementsFactor = 0.5f;

    template <class V>
    void Reflect(V& v) {
        // The quoted names are the JSON keys, so renaming one without changing the stored data
        // would cut that data off from its field.
        v("newElementMandatoryLevels", newElementMandatoryLevels);
        v("usedWeight", usedWeight);
        v("usedWeightTarget", usedWeightTarget);
        v("cancelElement", cancelElement);
        v("excludeLayerGroups", excludeLayerGroups);
        v("twoElementsFactor", twoElementsFactor);
    }
};

using ElementGeneratorSetup = RemoteDataAsset<ElementGeneratorData>;

}  // namespace game
