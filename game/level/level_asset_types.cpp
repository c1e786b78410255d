#include "game/level/level_asset_types.h"

#include "engine/assets/asset_database.h"
#include "game/level/path_manager.h"
#include "game/level/path_mesh_placer.h"
#include "game/level/path_object.h"
#include "game/level/path_object_placer.h"
#include "game/level/road_builder.h"

namespace game {

void RegisterLevelAssetTypes(engine::assets::AssetDatabase& database) {
    auto& components = database.components();
    components.Register<PathObject>("PathObject", {.required = {"road"}});
    components.Register<PathManager>("PathManager", {.required = {"paths"}});
    components.Register<PathObjectPlacer>("PathObjectPlacer", {.required = {"distance"}});
    components.Register<PathMeshPlacer>("PathMeshPlacer");
    components.Register<RoadBuilder>("RoadBuilder");
}

}  // namespace game
