#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/addressables.h"
#include "engine/core/result.h"

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// One hat as worn (a record of "WearHatDataSetup"): the hat's item id, the head slot of a skin
// that holds it and its template. A setup without a template is worn as no hat at all.
struct WearHatSetup {
    std::string id;
    int slotIndex = 0;
    engine::assets::TemplateRef hatTemplate;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("slotIndex", slotIndex);
        v("hatTemplate", hatTemplate);
    }
};

// Every wearable hat (asset type "WearHatDataSetup"), each id at most once.
struct WearHatDataSetup {
    std::vector<WearHatSetup> wearSetups;

    template <class V>
    void Reflect(V& v) {
        v("wearSetups", wearSetups);
    }

    engine::Result<void> Link(engine::assets::AssetDatabase& database);
    // Indexes the setups by id; an empty or repeated id or a negative slot is refused.
    engine::Result<void> BuildWearList();
    const WearHatSetup* TryGetWearHat(const std::string& id) const;

private:
    std::map<std::string, WearHatSetup> _wearList;
};

}  // namespace game
