/*
 * Binds the level flow's component classes to string names in the asset database's component
 * registry. The names are separate from the C++ identifiers, so renaming a class does not change
 * the key it is registered under.
 */
#include "game/core/core_asset_types.h"

#include "engine/assets/asset_database.h"
#include "game/core/chunk_manager.h"
#include "game/core/finish_state_manager.h"
#include "game/core/game_controller.h"
#include "game/core/state_switcher.h"
#include "game/core/timescale.h"

namespace game {

void RegisterCoreAssetTypes(engine::assets::AssetDatabase& database) {
    auto& components = database.components();
    components.Register<GameController>("GameController");
    components.Register<ChunkManager>("ChunkManager");
    components.Register<FinishStateManager>("FinishStateManager");
    components.Register<StateSwitcher>("StateSwitcher");
    components.Register<Timescale>("Timescale");
}

}  // namespace game
