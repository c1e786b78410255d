/*
 * Makes the element data loadable by name: three record types for presets, setups and the list of
 * setups, and two scene components. The required lists name the fields a record or component has
 * to give.
 */
#include "game/elements/elements_asset_types.h"

#include <memory>

#include "engine/assets/asset_database.h"
#include "game/elements/char_layer_preset.h"
#include "game/elements/element_generator.h"
#include "game/elements/elements_data_setup.h"
#include "game/elements/elements_library.h"
#include "game/scenes/linked_record_asset_type.h"

namespace game {

void RegisterElementsAssetTypes(engine::assets::AssetDatabase& database) {
    // The material references are not required, because CharLayerPreset::Link accepts them unset
    // and leaves the material null.
    database.RegisterType(std::make_unique<LinkedRecordAssetType<CharLayerPreset>>(
        "CharLayerPreset", engine::assets::FieldRules{.required = {"layerType"}}));
    // characterPreset is left out of the list, since ElementSetup::Link accepts a setup without
    // one.
    database.RegisterType(std::make_unique<LinkedRecordAssetType<ElementSetup>>(
        "ElementSetup", engine::assets::FieldRules{.required = {"element", "elementAsset"}}));
    database.RegisterType(std::make_unique<LinkedRecordAssetType<ElementsDataSetup>>(
        "ElementsDataSetup", engine::assets::FieldRules{.required = {"characterElementsSetup"}}));
    auto& components = database.components();
    components.Register<ElementGenerator>("ElementGenerator");
    components.Register<ElementsLibrary>("ElementsLibrary", {.required = {"elementsDataSetup"}});
}

}  // namespace game
