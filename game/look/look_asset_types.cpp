/*
 * Ties each look component class to a string in the asset database's component registry. The
 * strings are written out by hand and match the class names, so renaming a class does not change
 * the name it is registered under.
 */
#include "game/look/look_asset_types.h"

#include "engine/assets/asset_database.h"
#include "game/look/atmosphere.h"
#include "game/look/atmosphere_preset.h"
#include "game/look/camera_controller.h"
#include "game/look/camera_post_process.h"
#include "game/look/darkness_replacer.h"
#include "game/look/follow_transform.h"
#include "game/look/lods.h"
#include "game/look/lods_controller.h"
#include "game/look/object_capture.h"
#include "game/look/particles_controller.h"
#include "game/look/replace_object.h"

namespace game {

void RegisterLookAssetTypes(engine::assets::AssetDatabase& database) {
    // Taken by reference so that the entries land in the database's own registry. A new look
    // component needs its own line below and its header included above.
    auto& components = database.components();
    components.Register<CameraController>("CameraController");
    components.Register<CameraPostProcess>("CameraPostProcess");
    components.Register<FollowTransform>("FollowTransform");
    components.Register<Atmosphere>("Atmosphere");
    components.Register<AtmospherePreset>("AtmospherePreset");
    components.Register<DarknessReplacer>("DarknessReplacer");
    components.Register<LodsController>("LodsController");
    components.Register<Lods>("Lods");
    components.Register<ParticlesController>("ParticlesController");
    components.Register<ObjectCapture>("ObjectCapture");
    components.Register<ReplaceObject>("ReplaceObject");
}

}  // namespace game
