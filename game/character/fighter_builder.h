#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/animator_controller.h"
#include "engine/anim/armature.h"
#include "game/character/ragdoll_builder.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {

class CharSetup;
class Character;

struct FighterParts {
    std::shared_ptr<const engine::anim::Armature> armature;
    std::shared_ptr<const engine::anim::AnimatorController> controller;  // may be null
    std::shared_ptr<const CharSetup> setup;
    bool isPlayer = false;
    bool isUseRagdoll = true;
    std::uint32_t groundLayers = ~(1u << kRagdollLayer);
};

// A fighter made in code, laid out as the fighter templates are:
//   <name>  CharMovement, Character (+ PlayerController for the player)
//     Body  Pawn, Animator, AnimNotify, CharArmatureSetup, CharVisualManager,
//           SkinnedMeshRenderer, FighterRig (the bones, ragdoll and blocks below)
// Everything wakes together once built; the fighter still has to be initiated.
Character& BuildFighter(engine::World& world, const FighterParts& parts, std::string name,
                        engine::Transform* parent = nullptr);

}  // namespace game
