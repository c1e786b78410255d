/*
 * Validates the authored hats and indexes them by id. Link checks that named templates exist
 * before building the index, and TryGetWearHat returns a pointer into that index, which the next
 * rebuild invalidates.
 */
#include "game/character/wear_hat_data_setup.h"

#include "engine/assets/asset_database.h"

namespace game {

engine::Result<void> WearHatDataSetup::Link(engine::assets::AssetDatabase& database) {
    for (std::size_t i = 0; i < wearSetups.size(); ++i) {
        const std::string& id = wearSetups[i].hatTemplate.id;
        if (!id.empty() && !database.Exists(id)) {
            return engine::Error{"member 'wearSetups[" + std::to_string(i) +
                                 "].hatTemplate': no asset '" + id + "'"};
        }
    }
    return BuildWearList();
}

engine::Result<void> WearHatDataSetup::BuildWearList() {
    _wearList.clear();
    for (std::size_t i = 0; i < wearSetups.size(); ++i) {
        const WearHatSetup& setup = wearSetups[i];
        const std::string at = "member 'wearSetups[" + std::to_string(i) + "]";
        if (setup.id.empty()) return engine::Error{at + ".id': a hat needs an id"};
        // Just the lower bound is checked, as the number of head slots is not known here. An unset
        // template is accepted too.
        if (setup.slotIndex < 0) return engine::Error{at + ".slotIndex': below 0"};
        // A repeated id is refused instead of replacing the first, and the hats before it stay
        // indexed.
        if (!_wearList.emplace(setup.id, setup).second) {
            return engine::Error{at + "': hat '" + setup.id + "' has a setup already"};
        }
    }
    return {};
}

const WearHatSetup* WearHatDataSetup::TryGetWearHat(const std::string& id) const {
    const auto found = _wearList.find(id);
    return found == _wearList.end() ? nullptr : &found->second;
}

}  // namespace game
