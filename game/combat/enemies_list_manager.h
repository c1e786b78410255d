#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/core/e_skin.h"
#include "game/core/scene_singleton.h"
#include "game/remote/enemies_list_data.h"
#include "game/remote/remote_setup.h"

namespace game {

// Which skin each boss wears, and the "new skin" bar: won levels fill it, and the boss of the
// level that fills it wears exactly the skin that win awards. Between those levels the bosses
// rotate through the skins the player owns.
class EnemiesListManager : public SceneSingleton<EnemiesListManager> {
public:
    std::vector<ESkin> excludeSkins;  // owned skins that never appear as bosses
    int maxPieces = 100;
    // A record with no entries or an entry below 1 cannot fill a bar: the authored record is
    // used instead, with one warning.
    RemoteSetup<EnemiesListData> setup{&BrennikGameConfig::enemiesList, "enemiesList",
                                       &DefaultRemoteData::enemiesListSetup, &CheckLevelsToNewSkin,
                                       OneLevelPerSkin()};

    const EnemiesListData& DefaultSetupData() const { return setup.DefaultSetupData(); }
    const EnemiesListData& CurrentSetupData() { return setup.CurrentSetupData(); }

    ESkin GetCurrentEnemySkin();
    bool IsNewSkinNext();
    ESkin NextSkinOnPointer();
    int GetPiecesPerLevel();
    // A won level: advances the bar and the rotation; returns the bar's start and end fractions.
    std::pair<float, float> NextEnemy(bool& isNewSkin);
    std::pair<float, float> AddItemPieces();
    // Fills an empty rotation with the owned skins.
    void Initiate();

    template <class V>
    void Reflect(V& v) {
        v("excludeSkins", excludeSkins);
        v("maxPieces", maxPieces);
    }

protected:
    void Awake() override;

private:
    static std::string CheckLevelsToNewSkin(const EnemiesListData& data);
    static EnemiesListData OneLevelPerSkin();

    int _currentLevel = 1;
};

}  // namespace game
