/*
 * Tells an asset database which game types it can make from data. Setup types go into the database
 * itself, some as ready-built asset type objects and some by template argument, while components
 * go into the registry the database hands out. Entries pair a text name with a C++ type and, where
 * needed, list the fields the data has to give. Those field names are plain strings that follow
 * the names passed in a type's Reflect, so the two have to change together.
 */
#include "game/character/character_asset_types.h"

#include <memory>

#include "engine/assets/asset_database.h"
#include "game/character/anim_notify.h"
#include "game/character/char_armature_setup.h"
#include "game/character/char_combat_vfx.h"
#include "game/character/char_damage_text.h"
#include "game/character/char_elements.h"
#include "game/character/char_flame_controller.h"
#include "game/character/char_head_slot.h"
#include "game/character/char_input.h"
#include "game/character/char_layer_slot.h"
#include "game/character/char_layers_controller.h"
#include "game/character/char_movement.h"
#include "game/character/char_pumping_vfx.h"
#include "game/character/char_setup_asset_type.h"
#include "game/character/char_skin_view.h"
#include "game/character/char_slots_controller.h"
#include "game/character/char_steps_vfx.h"
#include "game/character/char_stone_controller.h"
#include "game/character/char_visual_manager.h"
#include "game/character/character.h"
#include "game/character/constant_char_modifier.h"
#include "game/character/copy_pose.h"
#include "game/character/copy_ragdoll.h"
#include "game/character/fighter_rig.h"
#include "game/character/hero_controller.h"
#include "game/character/one_off_char_modifier.h"
#include "game/character/pawn.h"
#include "game/character/player_controller.h"
#include "game/character/skin_manager.h"
#include "game/character/skins_data_setup.h"
#include "game/character/skins_library.h"
#include "game/character/wear_hat_data_setup.h"
#include "game/character/wear_library.h"
#include "game/character/wear_road_hats.h"
#include "game/scenes/linked_record_asset_type.h"

namespace game {

// The compiler cannot check the strings below: an entry still builds when a field name no longer
// matches its Reflect.
void RegisterCharacterAssetTypes(engine::assets::AssetDatabase& database) {
    database.RegisterType(MakeCharSetupAssetType());
    // Both fields are demanded although the struct defaults them to 0, so a zone cannot end up
    // with no slowdown just because a field was forgotten.
    database.RegisterType<ConstantCharModifierSetup>(
        "ConstantCharModifierSetup", {.required = {"reduceBaseSpeed", "reduceAdrenalinBySecond"}});
    database.RegisterType<OneOffCharModifierSetup>(
        "OneOffCharModifierSetup",
        {.required = {"reduceBaseSpeed", "resetTime", "reduceAdrenalin"}});
    // The rules go to the asset type's own constructor here, and the unique_ptr hands ownership of
    // the finished object to the database.
    database.RegisterType(std::make_unique<LinkedRecordAssetType<SkinsDataSetup>>(
        "SkinsDataSetup", engine::assets::FieldRules{.required = {"skins"}}));
    database.RegisterType(std::make_unique<LinkedRecordAssetType<WearHatDataSetup>>(
        "WearHatDataSetup", engine::assets::FieldRules{.required = {"wearSetups"}}));
    // Bound by reference, so the entries land in the database's own registry and not in a local
    // copy.
    auto& components = database.components();
    // Fighters made from data must name their setup; BuildFighter gives it through
    // SetCharacterSetup instead.
    components.Register<Character>("Character", {.required = {"characterSetup"}});
    components.Register<Pawn>("Pawn");
    components.Register<CharMovement>("CharMovement");
    components.Register<CharInput>("CharInput");
    components.Register<PlayerController>("PlayerController");
    components.Register<AnimNotify>("AnimNotify");
    components.Register<CharVisualManager>("CharVisualManager");
    components.Register<CharArmatureSetup>("CharArmatureSetup");
    // No field is required: copyFrom may stay empty in data because Initiate can supply the source
    // later.
    components.Register<CopyPose>("CopyPose");
    components.Register<CopyRagdoll>("CopyRagdoll");
    components.Register<CharCombatVfx>("CharCombatVfx");
    components.Register<CharStepsVfx>("CharStepsVfx");
    components.Register<CharDamageText>("CharDamageText", {.required = {"character"}});
    components.Register<CharPumpingVfx>("CharPumpingVfx", {.required = {"particles"}});
    // FighterRig::Awake builds nothing when no armature is set, so data has to name one.
    components.Register<FighterRig>("FighterRig", {.required = {"armature"}});
    components.Register<ConstantCharModifier>("ConstantCharModifier", {.required = {"setup"}});
    components.Register<OneOffCharModifier>("OneOffCharModifier", {.required = {"setup"}});
    components.Register<CharElements>("CharElements", {.required = {"maxElements"}});
    components.Register<CharLayersController>("CharLayersController");
    components.Register<CharLayerSlot>("CharLayerSlot");
    components.Register<HeroController>("HeroController");
    components.Register<CharFlameController>("CharFlameController", {.required = {"renderers"}});
    components.Register<CharStoneController>("CharStoneController");
    // These are field names, which differ from the registered component names only in the case of
    // the first letter.
    components.Register<SkinManager>("SkinManager", {.required = {"copyPose", "heroController"}});
    components.Register<CharSlotsController>("CharSlotsController",
                                             {.required = {"heroController", "hatHeadSlots"}});
    components.Register<CharHeadSlot>("CharHeadSlot");
    components.Register<CharSkinView>("CharSkinView", {.required = {"charVisualManager"}});
    components.Register<SkinsLibrary>("SkinsLibrary", {.required = {"skinsDataSetup"}});
    components.Register<WearLibrary>("WearLibrary", {.required = {"wearHatDataSetup"}});
    components.Register<WearRoadHats>("WearRoadHats");
}

}  // namespace game
