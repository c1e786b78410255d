/*
 * Registers four record types in the asset database, each under a string name and with the fields
 * it lists as required, then adds three scene components to the same database's component
 * registry.
 */
#include "game/scenes/scenes_asset_types.h"

#include <memory>

#include "engine/assets/asset_database.h"
#include "game/scenes/addressable_assets_loader.h"
#include "game/scenes/level_sequence_setup.h"
#include "game/scenes/linked_record_asset_type.h"
#include "game/scenes/loading_panel.h"
#include "game/scenes/scene_controller.h"

namespace game {

void RegisterScenesAssetTypes(engine::assets::AssetDatabase& database) {
    database.RegisterType(std::make_unique<LinkedRecordAssetType<LevelSetup>>(
        "LevelSetup", engine::assets::FieldRules{.required = {"scene", "generationInfos"}}));
    database.RegisterType(std::make_unique<LinkedRecordAssetType<LocationLevelSetup>>(
        "LocationLevelSetup", engine::assets::FieldRules{.required = {"levels"}}));
    database.RegisterType(std::make_unique<LinkedRecordAssetType<LocationPackSetup>>(
        "LocationPackSetup", engine::assets::FieldRules{.required = {"locations"}}));
    // The registered name is "LevelSequence", without the ending that the C++ type and the three
    // names above it have, so it cannot be worked out from the type.
    database.RegisterType(std::make_unique<LinkedRecordAssetType<LevelSequenceSetup>>(
        "LevelSequence", engine::assets::FieldRules{.required = {"data", "packs"}}));

    auto& components = database.components();
    // Only this component lists a required field; the two after it are registered without rules.
    components.Register<SceneController>("SceneController", {.required = {"levelSequence"}});
    components.Register<LoadingPanel>("LoadingPanel");
    components.Register<AddressableAssetsLoader>("AddressableAssetsLoader");
}

}  // namespace game
