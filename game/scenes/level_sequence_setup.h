#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/core/result.h"
#include "game/remote/level_sequence_data.h"
#include "game/remote/remote_data_asset.h"
#include "game/scenes/currency_setup.h"
#include "game/scenes/location_pack_setup.h"

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// The order of the levels: packs of locations of levels, numbered from 1, the last pack
// repeating forever. Its record (data) is the authored default of the level sequence's pay and
// element rules, which the remote configuration's text replaces.
//
// The lookups remember where they landed (currentPackIndex, currentLocationIndex), so the
// location questions describe whichever level was looked up last.
class LevelSequenceSetup : public RemoteDataAsset<LevelSequenceData> {
public:
    std::vector<engine::assets::AssetRef<LocationPackSetup>> packs;
    int currentPackIndex = 0;
    int currentLocationIndex = 0;

    // Level numbers below 1 are read as 1.
    const LevelSetup& GetLevel(int levelNumber);
    // The level of the stored level number.
    const LevelSetup& CurrentLevel();
    // The 0-based position of the level within its location; moves currentPackIndex only.
    int GetLocationLevelIndex(int levelNumber);
    int GetLocationLevelsCount() const;
    const std::string& GetCurrentLocationImage() const;
    // The next location of the pack; after a pack's last, the first of the next pack (of the
    // last pack again at the end of the sequence).
    const std::string& GetNextLocationImage() const;

    // Element pieces (percent points) a won level adds: ceil(100 / n) for the segment of
    // levelsToNewElement the level falls in, the last segment repeating.
    int GetPiecesPerLevel(int levelNumber) const;
    // For the stored level number.
    int GetPiecesPerLevel() const;
    CurrencySetup GetCurrencySetup() const;

    // Checks the authored record and loads the packs; a sequence holds at least one pack.
    engine::Result<void> Link(engine::assets::AssetDatabase& database);

    template <class V>
    void Reflect(V& v) {
        RemoteDataAsset::Reflect(v);
        v("packs", packs);
    }

private:
    // The remote configuration's record read over the authored one, decoded at every read. A
    // text that does not decode or breaks the rules gives the authored record, with one warning
    // per distinct text.
    LevelSequenceData CurrentSetupData() const;
    // Sets currentPackIndex; returns the index within that pack.
    int FindPack(int levelNumber);
    const LocationPackSetup& Pack(int index) const {
        return *_loadedPacks[static_cast<std::size_t>(index)];
    }
    int LastPack() const { return static_cast<int>(_loadedPacks.size()) - 1; }

    std::vector<std::shared_ptr<const LocationPackSetup>> _loadedPacks;
    // Shared by copies, so a rejected text warns once wherever the sequence is read.
    std::shared_ptr<std::string> _rejectedText = std::make_shared<std::string>();
};

}  // namespace game
