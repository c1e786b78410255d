/*
 * Turns a running level number into a level by walking the pack counts and then the location
 * counts, subtracting each one passed. The walk needs a successful Link, which guarantees at least
 * one pack, location and level, so no modulo here divides by 0. Pay and element questions take
 * another path: they read the remote text over the authored record and fall back to that record
 * when the text fails.
 */
#include "game/scenes/level_sequence_setup.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/math/integer.h"
#include "game/persistence/player_data.h"
#include "game/remote/brennik_game_config.h"
#include "game/scenes/level_sequence_data_check.h"
#include "game/scenes/linked_record_asset_type.h"

namespace game {
namespace {
int StoredLevel() {
    return PlayerData::Instance().level.Value();
}
}  // namespace

// With packs of 10 and 5 levels, level 12 starts at i = 11, passes the first pack and returns 1 in
// pack 1. Level 17 leaves 6 in the last pack, which wraps to 6 % 5 = 1.
int LevelSequenceSetup::FindPack(int levelNumber) {
    int i = std::max(levelNumber, 1) - 1;
    currentPackIndex = 0;
    while (currentPackIndex < LastPack()) {
        const int count = Pack(currentPackIndex).GetLocationLevelsCount();
        if (i < count) return i;
        i -= count;
        ++currentPackIndex;
    }
    // Past the end of the packs the last one is played again and again.
    return i % Pack(currentPackIndex).GetLocationLevelsCount();
}

const LevelSetup& LevelSequenceSetup::GetLevel(int levelNumber) {
    int i = FindPack(levelNumber);
    const LocationPackSetup& pack = Pack(currentPackIndex);
    currentLocationIndex = 0;
    // The last location is never tested, so it takes whatever remains. FindPack has already
    // brought i below the pack's total, so the rest fits in it.
    while (currentLocationIndex < pack.LocationsCount() - 1 &&
           i >= pack.Location(currentLocationIndex).GetLevelsCount()) {
        i -= pack.Location(currentLocationIndex).GetLevelsCount();
        ++currentLocationIndex;
    }
    return pack.Location(currentLocationIndex).GetLevel(i);
}

const LevelSetup& LevelSequenceSetup::CurrentLevel() {
    return GetLevel(StoredLevel());
}

// Walks the locations as GetLevel does but with a local counter, so currentLocationIndex keeps the
// value of the last GetLevel.
int LevelSequenceSetup::GetLocationLevelIndex(int levelNumber) {
    int i = FindPack(levelNumber);
    const LocationPackSetup& pack = Pack(currentPackIndex);
    for (int location = 0; location < pack.LocationsCount() - 1; ++location) {
        const int count = pack.Location(location).GetLevelsCount();
        if (i < count) break;
        i -= count;
    }
    return i;
}

int LevelSequenceSetup::GetLocationLevelsCount() const {
    return Pack(currentPackIndex).Location(currentLocationIndex).GetLevelsCount();
}

const std::string& LevelSequenceSetup::GetCurrentLocationImage() const {
    return Pack(currentPackIndex).Location(currentLocationIndex).GetSprite();
}

const std::string& LevelSequenceSetup::GetNextLocationImage() const {
    const int p = std::min(currentPackIndex, LastPack());
    const LocationPackSetup& pack = Pack(p);
    if (currentLocationIndex < pack.LocationsCount() - 1) {
        return pack.Location(currentLocationIndex + 1).GetSprite();
    }
    return Pack(std::min(p + 1, LastPack())).Location(0).GetSprite();
}

// With segments {3, 5}, level 2 falls in the first and gives ceil(100 / 3) = 34. Level 4 gives 100
// / 5 = 20, and level 9 runs past both and takes the last segment's 20 again.
int LevelSequenceSetup::GetPiecesPerLevel(int levelNumber) const {
    const std::vector<int> segments = CurrentSetupData().levelsToNewElement;
    int i = std::max(levelNumber, 1) - 1;
    for (const int n : segments) {
        if (i < n) return engine::math::CeilDivide(100, n);
        i -= n;
    }
    return engine::math::CeilDivide(100, segments.back());
}

int LevelSequenceSetup::GetPiecesPerLevel() const {
    return GetPiecesPerLevel(StoredLevel());
}

CurrencySetup LevelSequenceSetup::GetCurrencySetup() const {
    return CurrencySetup::From(CurrentSetupData());
}

LevelSequenceData LevelSequenceSetup::CurrentSetupData() const {
    const std::string& text = BrennikGameConfig::Current().levelSequence;
    if (text.empty()) return data;
    // The text is decoded into a copy, so a failed or partial read cannot change the authored
    // data.
    LevelSequenceData record = data;
    engine::Result<void> usable = engine::json::FromJsonOverwrite(text, record);
    if (usable) usable = CheckLevelSequenceData(record);
    if (usable) return record;
    if (*_rejectedText != text) {
        *_rejectedText = text;
        engine::Log::Warning("Remote record levelSequence is not usable (" + usable.error() +
                             "); its authored default is used");
    }
    return data;
}

engine::Result<void> LevelSequenceSetup::Link(engine::assets::AssetDatabase& database) {
    if (auto checked = CheckLevelSequenceData(data, "data."); !checked) return checked;
    auto loaded = LoadAll(database, packs, "packs");
    if (!loaded) return engine::Error{loaded.error()};
    // Assigned only after every pack has loaded, so a failed Link leaves the earlier list in
    // place.
    _loadedPacks = std::move(loaded).value();
    return {};
}

}  // namespace game
