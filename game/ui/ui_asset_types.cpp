/*
 * Enters the game's UI components in the asset database's registry, each under a text name equal
 * to its class name. The list mixes whole screens, the layouts that build screens in code, and the
 * small parts that sit on them. The animation kit is entered separately by
 * RegisterUiAnimAssetTypes, so a database that needs both has to be passed to both functions.
 */
#include "game/ui/ui_asset_types.h"

#include "engine/assets/asset_database.h"
#include "game/core/ui_layer.h"
#include "game/ui/canvas_scale_controller.h"
#include "game/ui/chest_cell.h"
#include "game/ui/chest_ready_screen.h"
#include "game/ui/chest_screen.h"
#include "game/ui/combat_lose_screen.h"
#include "game/ui/currency.h"
#include "game/ui/element_currency.h"
#include "game/ui/hud_manager.h"
#include "game/ui/hud_screens_layout.h"
#include "game/ui/income_currency.h"
#include "game/ui/income_panel.h"
#include "game/ui/inventory_screens_layout.h"
#include "game/ui/keys_panel.h"
#include "game/ui/level_counter.h"
#include "game/ui/level_currency.h"
#include "game/ui/level_restart_button.h"
#include "game/ui/new_element_screen.h"
#include "game/ui/new_hat_screen.h"
#include "game/ui/new_skin_screen.h"
#include "game/ui/panel_manager.h"
#include "game/ui/pumping_activator.h"
#include "game/ui/result.h"
#include "game/ui/result_screens_layout.h"
#include "game/ui/revive_screen.h"
#include "game/ui/reward_screens_layout.h"
#include "game/ui/start_elements_panel.h"
#include "game/ui/win_screen.h"

namespace game {

// A new component needs its header above and a line here. The compiler catches a wrong type but
// not a misspelt string.
void RegisterUiAssetTypes(engine::assets::AssetDatabase& database) {
    // Held by reference, so the entries go into the database's own registry and not into a copy.
    auto& components = database.components();
    components.Register<PanelManager>("PanelManager");
    components.Register<ResultScreensLayout>("ResultScreensLayout");
    components.Register<CanvasScaleController>("CanvasScaleController");
    components.Register<UILayer>("UILayer");
    components.Register<WinScreen>("WinScreen");
    // This class has no header named after it above and comes in through another one, so an
    // include that looks unneeded may still be supplying a type to this list.
    components.Register<LoseScreen>("LoseScreen");
    components.Register<CombatLoseScreen>("CombatLoseScreen");
    components.Register<ReviveScreen>("ReviveScreen");
    // Its Awake adds the three new-item screens with AddComponent, which does not go through the
    // names given here.
    components.Register<RewardScreensLayout>("RewardScreensLayout");
    components.Register<NewSkinScreen>("NewSkinScreen");
    components.Register<NewHatScreen>("NewHatScreen");
    components.Register<NewElementScreen>("NewElementScreen");
    components.Register<ChestReadyScreen>("ChestReadyScreen");
    components.Register<ChestScreen>("ChestScreen");
    components.Register<ChestCell>("ChestCell");
    components.Register<KeysPanel>("KeysPanel");
    // The skin and hat panels add nothing to RoomPicturePanel, yet each is a type of its own and
    // needs its own entry.
    components.Register<NewSkinPanel>("NewSkinPanel");
    components.Register<NewHatPanel>("NewHatPanel");
    components.Register<NewElementPanel>("NewElementPanel");
    components.Register<InventoryProgressBar>("InventoryProgressBar");
    components.Register<RewardButton>("RewardButton");
    components.Register<MoneyCounter>("MoneyCounter");
    components.Register<Result>("Result");
    components.Register<HudScreensLayout>("HudScreensLayout");
    components.Register<InventoryScreensLayout>("InventoryScreensLayout");
    components.Register<HudManager>("HudManager");
    components.Register<Currency>("Currency");
    components.Register<LevelCurrency>("LevelCurrency");
    components.Register<ElementCurrency>("ElementCurrency");
    components.Register<LevelCounter>("LevelCounter");
    components.Register<LevelRestartButton>("LevelRestartButton");
    components.Register<StartElementsPanel>("StartElementsPanel");
    components.Register<PumpingActivator>("PumpingActivator");
    components.Register<IncomePanel>("IncomePanel");
    components.Register<IncomeCurrency>("IncomeCurrency");
}

}  // namespace game
