#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "game/core/scene_singleton.h"
#include "game/remote/add_hats_manager_data.h"
#include "game/remote/brennik_game_config.h"
#include "game/remote/chests_manager_data.h"
#include "game/remote/element_generator_data.h"
#include "game/remote/enemies_list_data.h"
#include "game/remote/enemy_pumping_data.h"
#include "game/remote/level_sequence_data.h"
#include "game/remote/player_pumping_data.h"

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// The start-up scene's references to the authored default of every balancing record. It also
// builds and keeps the game configuration, so the configuration exists only once these
// defaults can be found and its record texts never fall back to empty records.
class DefaultRemoteData : public SceneSingleton<DefaultRemoteData> {
public:
    // Where the level sequence's default comes from when no asset is set here (the scene
    // controller's sequence at that index). It gets the index of the configuration being
    // built, since the configuration cannot be read while it is being built.
    using LevelSequenceFallback =
        std::function<const game::LevelSequenceData*(int levelSequenceIndex)>;

    std::shared_ptr<const EnemyPumpingSetup> enemyPumpingSetup;
    std::shared_ptr<const PlayerPumpingSetup> playerPumpingSetup;
    std::shared_ptr<const ElementGeneratorSetup> elementGeneratorSetup;
    std::shared_ptr<const EnemiesListSetup> enemiesListSetup;
    std::shared_ptr<const RemoteDataAsset<game::LevelSequenceData>> levelSequenceSetup;
    std::shared_ptr<const ChestsManagerSetup> chestManagerSetup;
    std::shared_ptr<const AddHatsManagerSetup> addHatsManagerSetup;
    LevelSequenceFallback levelSequenceFallback;

    // Loads the seven authored assets (remote/...); one that cannot be loaded logs an error
    // naming its file and stays unset.
    void LoadAuthoredAssets(engine::assets::AssetDatabase& database);

    // Each asset's record, or null while that asset is not set.
    const game::EnemyPumpingData* EnemyPumpingData() const;
    const game::PlayerPumpingData* PlayerPumpingData() const;
    const game::ElementGeneratorData* ElementGeneratorData() const;
    const game::EnemiesListData* EnemiesListData() const;
    const game::LevelSequenceData* LevelSequenceData() const;
    const game::ChestsManagerData* ChestsManagerData() const;
    const game::AddHatsManagerData* AddHatsManagerData() const;

    // Built on first use: the scalar defaults, the record texts from the defaults above, then
    // the running publishing SDK's remote values over them.
    const BrennikGameConfig& GameConfig();

private:
    BrennikGameConfig BuildGameConfig() const;

    std::optional<BrennikGameConfig> _gameConfig;
};

}  // namespace game
