/*
 * Makes the layer preset records and the element components known to the asset database under
 * fixed string names, together with the fields their data has to supply.
 */
#include "game/character/char_elements_asset_types.h"

#include <memory>

#include "engine/assets/asset_database.h"
#include "game/character/char_elements.h"
#include "game/character/char_flame_controller.h"
#include "game/character/char_layer_preset.h"
#include "game/character/char_layer_slot.h"
#include "game/character/char_layers_controller.h"
#include "game/character/char_stone_controller.h"
#include "game/character/hero_controller.h"
#include "game/scenes/linked_record_asset_type.h"

namespace game {

void RegisterCharElementsAssetTypes(engine::assets::AssetDatabase& database) {
    // layerType is required because it decides which body material is chosen and whether a layer
    // drives slot objects or a painted pattern.
    database.RegisterType(std::make_unique<LinkedRecordAssetType<CharLayerPreset>>(
        "CharLayerPreset", engine::assets::FieldRules{.required = {"layerType"}}));
    auto& components = database.components();
    // maxElements is the divisor of both layer fractions, so the data has to state it although the
    // class has a default.
    components.Register<CharElements>("CharElements", {.required = {"maxElements"}});
    components.Register<CharLayersController>("CharLayersController");
    components.Register<CharLayerSlot>("CharLayerSlot");
    components.Register<HeroController>("HeroController");
    components.Register<CharFlameController>("CharFlameController", {.required = {"renderers"}});
    components.Register<CharStoneController>("CharStoneController");
}

}  // namespace game
