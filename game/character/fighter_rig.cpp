/*
 * Gives a fighter its bones and whatever depends on them. Awake loads the armature named in data
 * and passes it to Build, which code can also call directly; the first call with an armature does
 * the work and later ones are ignored. Build creates the bones, fills the armature setup, adds the
 * ragdoll if the pawn wants one, attaches boxes when there is nothing else to show, and finally
 * rebinds the animator.
 */
#include "game/character/fighter_rig.h"

#include <string_view>

#include <glm/gtc/matrix_transform.hpp>
#include "engine/anim/animator.h"
#include "engine/anim/armature_bones.h"
#include "engine/core/log.h"

#include "engine/render/model_renderer.h"
#include "engine/render/procedural_meshes.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/character/char_armature_setup.h"
#include "game/character/pawn.h"
#include "game/character/ragdoll_builder.h"
#include "game/scenes/game_content.h"

namespace game {
namespace {

// Size is the full extent of the box and center its offset from the bone, both in the bone's
// space. For leftUpLeg, a height of 0.42 centred at -0.21 spans from 0 at the joint down to -0.42.
struct BlockPart {
    std::string_view bone;
    engine::Vector3 size;
    engine::Vector3 center;
};

// The blocky body: one box per major bone, laid along the bone.
constexpr BlockPart kBlocks[] = {
    {"hips", {0.34f, 0.22f, 0.22f}, {0, 0, 0}},
    {"spine1", {0.36f, 0.2f, 0.22f}, {0, 0.05f, 0}},
    {"spine2", {0.4f, 0.3f, 0.24f}, {0, 0.12f, 0}},
    {"head", {0.24f, 0.26f, 0.24f}, {0, 0.12f, 0}},
    {"leftUpLeg", {0.15f, 0.42f, 0.15f}, {0, -0.21f, 0}},
    {"leftLeg", {0.12f, 0.42f, 0.12f}, {0, -0.21f, 0}},
    {"leftFoot", {0.12f, 0.08f, 0.24f}, {0, -0.04f, 0.05f}},
    {"rightUpLeg", {0.15f, 0.42f, 0.15f}, {0, -0.21f, 0}},
    {"rightLeg", {0.12f, 0.42f, 0.12f}, {0, -0.21f, 0}},
    {"rightFoot", {0.12f, 0.08f, 0.24f}, {0, -0.04f, 0.05f}},
    {"leftArm", {0.1f, 0.28f, 0.1f}, {0, -0.14f, 0}},
    {"leftForeArm", {0.09f, 0.25f, 0.09f}, {0, -0.125f, 0}},
    {"leftHand", {0.1f, 0.1f, 0.06f}, {0, -0.05f, 0}},
    {"rightArm", {0.1f, 0.28f, 0.1f}, {0, -0.14f, 0}},
    {"rightForeArm", {0.09f, 0.25f, 0.09f}, {0, -0.125f, 0}},
    {"rightHand", {0.1f, 0.1f, 0.06f}, {0, -0.05f, 0}},
};

void AttachBlocks(engine::render::SkinnedMeshRenderer& renderer) {
    std::vector<std::string> names;
    for (const BlockPart& block : kBlocks) names.emplace_back(block.bone);
    renderer.SetRootBone(&renderer.transform());
    // Binding goes by name, so the bones must exist by now. On failure no box is attached at all.
    if (auto bound = renderer.BindBones(names); !bound) {
        engine::Log::Warning("FighterRig: " + bound.error());
        return;
    }
    for (int i = 0; i < static_cast<int>(std::size(kBlocks)); ++i) {
        const BlockPart& block = kBlocks[i];
        engine::render::SkinnedMeshRenderer::BodyPart part;
        // An index into the bound names, which were listed in kBlocks order; the two loops must
        // keep the same order.
        part.bone = i;
        part.mesh =
            std::make_shared<const engine::render::Mesh>(engine::render::meshes::Box(block.size));
        part.offset = glm::translate(engine::Matrix4(1.0f), block.center);
        renderer.AttachPart(std::move(part));
    }
}

}  // namespace

bool FighterRig::IsModelled() {
    const auto* model = gameObject().GetComponentInChildren<engine::render::ModelRenderer>(true);
    if (model == nullptr) return false;
    // A model component counts only once it holds a model, so a failed load still leaves a visible
    // fighter.
    if (model->hasModel()) return true;
    engine::Log::Warning("FighterRig on '" + gameObject().name() +
                         "': its model did not load; the blocky body stands in");
    return false;
}

void FighterRig::Awake() {
    // A rig already built from code, or one with no armature named, has nothing to load.
    if (_isBuilt || !armature.isSet()) return;
    GameContent* content = GameContent::Installed();
    if (content == nullptr) return;
    auto loaded = content->database().Load(armature);
    if (!loaded) {
        engine::Log::Error("FighterRig on '" + gameObject().name() + "': " + loaded.error());
        return;
    }
    Build(loaded.value());
}

void FighterRig::Build(std::shared_ptr<const engine::anim::Armature> bones) {
    if (_isBuilt || !bones) return;
    // Set only after the null check, so a call without an armature does not block a later one.
    _isBuilt = true;
    engine::anim::BuildArmature(std::move(bones), transform());
    auto* setup = gameObject().GetComponent<CharArmatureSetup>();
    // The bone slots must be filled before BuildRagdoll, which works from this setup.
    if (setup != nullptr) setup->SetupByBoneNames();
    auto* pawn = gameObject().GetComponent<Pawn>();
    if (setup != nullptr && pawn != nullptr && pawn->isUseRagdoll) {
        BuildRagdoll(*setup);
        // Comes after BuildRagdoll, so that there are ragdoll parts to collect.
        pawn->CollectRagdoll();
    }
    if (auto* renderer = gameObject().GetComponent<engine::render::SkinnedMeshRenderer>()) {
        // Boxes are a last resort: parts already attached, part assets named in data or a loaded
        // model each rule them out.
        if (renderer->parts().empty() && renderer->partAssets.empty() && !IsModelled()) {
            AttachBlocks(*renderer);
        }
    }
    // Done last because the bones were created after the animator was added, and it has to find
    // them.
    if (auto* animator = gameObject().GetComponent<engine::anim::Animator>()) animator->Rebind();
}

}  // namespace game
