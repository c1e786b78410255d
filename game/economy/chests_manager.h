#pragma once

#include <optional>
#include <vector>

#include "engine/core/connections.h"
#include "engine/core/event.h"
#include "game/core/scene_singleton.h"
#include "game/remote/chests_manager_data.h"
#include "game/remote/remote_setup.h"

namespace game {

// The keys the fighter gathers on the road and the chest game they open. Keys picked up in a
// level are kept only when that level is won: the count reaches the save with the level
// number. The chests' contents are the record's, drawn one by one during the scene: the first
// games give the best prize with the last key of their set, later ones by a chance that grows
// with every chest opened.
class ChestsManager : public SceneSingleton<ChestsManager> {
public:
    RemoteSetup<ChestsManagerData> setup{&BrennikGameConfig::chestManager, "chestManager",
                                         &DefaultRemoteData::chestManagerSetup};

    // Raised with the new count whenever a count is set that is not below the old one, also
    // when a full row stays full.
    engine::Event<int> OnKeysCountIncreased;

    const ChestsManagerData& DefaultSetupData() const { return setup.DefaultSetupData(); }
    const ChestsManagerData& CurrentSetupData() { return setup.CurrentSetupData(); }

    int KeysCount() const { return _keysCount; }
    // Held between none and a full set of keys.
    void SetKeysCount(int count);
    int KeysToChestGame() { return CurrentSetupData().keysToChestGame; }
    int LevelsToNewKey() { return CurrentSetupData().levelsToNewKey; }
    int ChestsCount() { return static_cast<int>(CurrentSetupData().chestGenerationData.size()); }
    bool IsChestGameAvailable() { return _keysCount >= KeysToChestGame(); }

    // Once every hat is owned, a hat prize gives money instead: bestMoneyReward.
    void CheckBestPrize();
    // The best prize still to be won in this scene; none once it is drawn.
    std::optional<ChestGenerationData> GetBestPrizeReward();
    // The content of the chest being opened, taken out of what is left to draw; none when
    // every content has been drawn.
    std::optional<ChestGenerationData> GenerateChestReward();
    // Makes the best prize likelier: by the advert's step after keys were bought, else by a
    // key's.
    void IncreaseBestPrizeWeight(bool byAds);
    // The contents still to be drawn in this scene, in the record's order.
    const std::vector<ChestGenerationData>& ChestGenerationLeft() const {
        return _chestGenerationData;
    }

protected:
    void Awake() override;

private:
    void OnLevelSaved(const int& level);
    int Held(int count);
    bool IsGuaranteedPhase();
    // Where the content of this chest comes from: the guaranteed best prize, or the draw.
    std::optional<size_t> ChooseReward();

    int _keysCount = 0;
    std::vector<ChestGenerationData> _chestGenerationData;
    engine::Connections _connections;
};

}  // namespace game
