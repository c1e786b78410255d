/*
 * Enters three animation components in the asset database's registry, each under its class name.
 */
#include "game/ui/ui_anim_asset_types.h"

#include "engine/assets/asset_database.h"
#include "game/ui/anim_rotation.h"
#include "game/ui/object_animation.h"
#include "game/ui/ui_animation.h"

namespace game {

// The compiler checks the type but not the string beside it, so the two must be kept matching by
// hand.
void RegisterUiAnimAssetTypes(engine::assets::AssetDatabase& database) {
    auto& components = database.components();
    components.Register<UiAnimation>("UiAnimation");
    components.Register<ObjectAnimation>("ObjectAnimation");
    components.Register<AnimRotation>("AnimRotation");
}

}  // namespace game
