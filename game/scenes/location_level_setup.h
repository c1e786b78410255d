#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/core/result.h"
#include "game/scenes/level_setup.h"

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// One location: its levels in order and its picture (named; the screens draw it).
class LocationLevelSetup {
public:
    std::vector<engine::assets::AssetRef<LevelSetup>> levels;
    std::string currentLocationSprite;

    int GetLevelsCount() const { return static_cast<int>(_loadedLevels.size()); }
    // The level at levelNumber modulo the count (never negative).
    const LevelSetup& GetLevel(int levelNumber) const;
    const std::string& GetSprite() const { return currentLocationSprite; }

    // Loads the levels; a location holds at least one.
    engine::Result<void> Link(engine::assets::AssetDatabase& database);

    template <class V>
    void Reflect(V& v) {
        v("levels", levels);
        v("currentLocationSprite", currentLocationSprite);
    }

private:
    std::vector<std::shared_ptr<const LevelSetup>> _loadedLevels;
};

}  // namespace game
