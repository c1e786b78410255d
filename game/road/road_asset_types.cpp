/*
 * Pairs the road's component classes with the string names they are registered under in the asset
 * database. Three entries also list required keys.
 */
#include "game/road/road_asset_types.h"

#include "engine/assets/asset_database.h"
#include "game/road/path_manager.h"
#include "game/road/path_mesh_placer.h"
#include "game/road/path_object.h"
#include "game/road/path_object_placer.h"
#include "game/road/road_builder.h"
#include "game/road/triggers_processor.h"
#include "game/road/vfx_layer.h"

namespace game {

void RegisterRoadAssetTypes(engine::assets::AssetDatabase& database) {
    auto& components = database.components();
    // A required key must match the name a type passes in Reflect, as "distance" does in
    // PathObjectPlacer, so renaming one means changing the other.
    components.Register<PathObject>("PathObject", {.required = {"road"}});
    components.Register<PathManager>("PathManager", {.required = {"paths"}});
    components.Register<PathObjectPlacer>("PathObjectPlacer", {.required = {"distance"}});
    components.Register<PathMeshPlacer>("PathMeshPlacer");
    components.Register<RoadBuilder>("RoadBuilder");
    components.Register<VFXLayer>("VFXLayer");
    components.Register<TriggersProcessor>("TriggersProcessor");
}

}  // namespace game
