#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/core/result.h"
#include "game/scenes/location_level_setup.h"

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// A pack of locations played one after another.
class LocationPackSetup {
public:
    std::vector<engine::assets::AssetRef<LocationLevelSetup>> locations;

    int LocationsCount() const { return static_cast<int>(_loadedLocations.size()); }
    const LocationLevelSetup& Location(int index) const {
        return *_loadedLocations[static_cast<std::size_t>(index)];
    }
    // The sum of the level counts of its locations.
    int GetLocationLevelsCount() const;

    // Loads the locations; a pack holds at least one.
    engine::Result<void> Link(engine::assets::AssetDatabase& database);

    template <class V>
    void Reflect(V& v) {
        v("locations", locations);
    }

private:
    std::vector<std::shared_ptr<const LocationLevelSetup>> _loadedLocations;
};

}  // namespace game
