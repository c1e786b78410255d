/*
 * Assembles a fighter from code in a fixed order: objects first, then components with their
 * settings, then the rig, then the links between components, and activation last. The root carries
 * movement and character logic, while the body child carries animation and rendering.
 */
#include "game/character/fighter_builder.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/character/anim_notify.h"
#include "game/character/char_armature_setup.h"
#include "game/character/char_movement.h"
#include "game/character/char_visual_manager.h"
#include "game/character/character.h"
#include "game/character/fighter_rig.h"
#include "game/character/pawn.h"
#include "game/character/player_controller.h"

namespace game {

Character& BuildFighter(engine::World& world, const FighterParts& parts, std::string name,
                        engine::Transform* parent) {
    engine::GameObject& root = world.CreateObject(std::move(name), parent);
    // Built asleep, so every component wakes with its fields and companions in place.
    root.SetActive(false);
    if (parts.isPlayer) root.SetTag("Player");
    engine::GameObject& body = world.CreateObject("Body", &root.transform());

    auto& movement = root.AddComponent<CharMovement>();
    movement.raycastLayer = parts.groundLayers;
    auto& character = root.AddComponent<Character>();
    character.SetCharacterSetup(parts.setup);
    if (parts.isPlayer) root.AddComponent<PlayerController>();

    auto& pawn = body.AddComponent<Pawn>();
    // Set before the rig is built, because FighterRig::Build reads it to decide on a ragdoll.
    pawn.isUseRagdoll = parts.isUseRagdoll;
    auto& animator = body.AddComponent<engine::anim::Animator>();
    body.AddComponent<AnimNotify>();
    body.AddComponent<CharArmatureSetup>();
    body.AddComponent<CharVisualManager>().charArmatureSetup.Bind(body);
    auto& renderer = body.AddComponent<engine::render::SkinnedMeshRenderer>();
    renderer.SetSharedMaterial(std::make_shared<const engine::render::Material>("Character"));
    // Build looks up the pawn, armature setup, renderer and animator on this object, so all of
    // them must already be added. Awake later finds the rig built and does nothing.
    body.AddComponent<FighterRig>().Build(parts.armature);
    if (parts.controller) animator.SetController(parts.controller);

    // Pawn, visuals and notifies live on the body, but movement sits on the root, hence the
    // different targets.
    character.pawn.Bind(body);
    character.movement.Bind(root);
    character.charVisualManager.Bind(body);
    character.animNotify.Bind(body);
    pawn.animator.Bind(body);
    root.SetActive(true);
    return character;
}

}  // namespace game
