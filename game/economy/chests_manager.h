#pragma once

#include "engine/core/connections.h"
#include "engine/core/event.h"
#include "game/core/scene_singleton.h"
#include "game/remote/chests_manager_data.h"
#include "game/remote/remote_setup.h"

namespace game {

// The keys the fighter gathers on the road towards a chest game. Keys picked up in a level
// are kept only when that level is won: the count reaches the save with the level number.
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

protected:
    void Awake() override;

private:
    void OnLevelSaved(const int& level);
    int Held(int count);

    int _keysCount = 0;
    engine::Connections _connections;
};

}  // namespace game
