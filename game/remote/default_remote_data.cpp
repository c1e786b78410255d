/*
 * Loads the authored balancing assets, serialises their records to JSON text and lets the
 * publishing SDK's remote values override the result. The accessors hand out an asset's record or
 * null, and BuildGameConfig turns a null into the text of a newly constructed record. GameConfig
 * keeps its first result, so LoadAuthoredAssets has to run and levelSequenceFallback has to be set
 * before the configuration is first read; assets set later do not change it.
 * BrennikGameConfig::Current is the way in for readers that hold no DefaultRemoteData.
 */
#include "game/remote/default_remote_data.h"

#include "engine/assets/asset_database.h"
#include "engine/core/load_failure.h"
#include "engine/core/log.h"
#include "engine/platform/publishing_sdk.h"

namespace game {
namespace {

// A default that does not load would leave its record empty: no prices, no bosses, no pay.
template <class T>
void LoadAsset(engine::World& world, engine::assets::AssetDatabase& database, std::string_view id,
               std::shared_ptr<const RemoteDataAsset<T>>& asset) {
    auto loaded = database.Load<RemoteDataAsset<T>>(id);
    if (!loaded) {
        // On failure the asset keeps the value it had, and LoadAuthoredAssets goes on to the next
        // one.
        engine::LoadFailure::Report(world, "Default remote data: " + loaded.error());
        return;
    }
    asset = std::move(loaded).value();
}

template <class T>
const T* RecordOf(const std::shared_ptr<const RemoteDataAsset<T>>& asset) {
    // The pointer owns nothing, so it must not outlive the asset it points into.
    return asset ? &asset->Data() : nullptr;
}

// The first default that exists, else a newly constructed record.
template <class T>
std::string DefaultRecordJson(const T* authored) {
    return authored ? authored->ToJson() : T{}.ToJson();
}

}  // namespace

void DefaultRemoteData::LoadAuthoredAssets(engine::assets::AssetDatabase& database) {
    LoadAsset(world(), database, "remote/enemy_pumping_setup", enemyPumpingSetup);
    LoadAsset(world(), database, "remote/player_pumping_setup", playerPumpingSetup);
    LoadAsset(world(), database, "remote/element_generator_setup", elementGeneratorSetup);
    LoadAsset(world(), database, "remote/enemies_list_setup", enemiesListSetup);
    LoadAsset(world(), database, "remote/level_sequence_setup", levelSequenceSetup);
    LoadAsset(world(), database, "remote/chests_manager_setup", chestManagerSetup);
    LoadAsset(world(), database, "remote/add_hats_manager_setup", addHatsManagerSetup);
}

const game::EnemyPumpingData* DefaultRemoteData::EnemyPumpingData() const {
    return RecordOf(enemyPumpingSetup);
}
const game::PlayerPumpingData* DefaultRemoteData::PlayerPumpingData() const {
    return RecordOf(playerPumpingSetup);
}
const game::ElementGeneratorData* DefaultRemoteData::ElementGeneratorData() const {
    return RecordOf(elementGeneratorSetup);
}
const game::EnemiesListData* DefaultRemoteData::EnemiesListData() const {
    return RecordOf(enemiesListSetup);
}
const game::LevelSequenceData* DefaultRemoteData::LevelSequenceData() const {
    return RecordOf(levelSequenceSetup);
}
const game::ChestsManagerData* DefaultRemoteData::ChestsManagerData() const {
    return RecordOf(chestManagerSetup);
}
const game::AddHatsManagerData* DefaultRemoteData::AddHatsManagerData() const {
    return RecordOf(addHatsManagerSetup);
}

const BrennikGameConfig& DefaultRemoteData::GameConfig() {
    // _gameConfig is filled only after BuildGameConfig returns, so reading the configuration from
    // inside the build, for instance in levelSequenceFallback, would start the build again without
    // end.
    if (!_gameConfig) _gameConfig = BuildGameConfig();
    return *_gameConfig;
}

BrennikGameConfig DefaultRemoteData::BuildGameConfig() const {
    BrennikGameConfig config;
    config.enemyPumping = DefaultRecordJson(EnemyPumpingData());
    config.playerPumping = DefaultRecordJson(PlayerPumpingData());
    config.elementGenerator = DefaultRecordJson(ElementGeneratorData());
    config.enemiesList = DefaultRecordJson(EnemiesListData());
    const game::LevelSequenceData* levelSequence = LevelSequenceData();
    if (!levelSequence && levelSequenceFallback) {
        // The index still has its built-in default here, since remote values are applied further
        // down; a remote index does not change which sequence this fallback is asked for.
        levelSequence = levelSequenceFallback(config.levelSequenceIndex);
    }
    config.levelSequence = DefaultRecordJson(levelSequence);
    config.chestManager = DefaultRecordJson(ChestsManagerData());
    config.addHatsManager = DefaultRecordJson(AddHatsManagerData());

    const engine::PublishingSdk* sdk = world().System<engine::PublishingSdk>();
    if (!sdk) return config;
    // Applied to a copy, so a remote value of the wrong kind leaves no half-applied config.
    BrennikGameConfig remote = config;
    const engine::Result<void> applied = sdk->ApplyRemoteConfig(remote);
    if (!applied) {
        engine::Log::Error("Remote game configuration: " + applied.error() +
                           "; the default configuration applies");
        return config;
    }
    return remote;
}

const BrennikGameConfig& BrennikGameConfig::Current() {
    if (DefaultRemoteData* defaults = DefaultRemoteData::Instance()) return defaults->GameConfig();
    // Used while no DefaultRemoteData exists. The absence is not remembered: a later call that
    // finds an instance returns that instance's configuration, which is a different object from
    // this one.
    static const BrennikGameConfig scalarDefaults;
    return scalarDefaults;
}

}  // namespace game
