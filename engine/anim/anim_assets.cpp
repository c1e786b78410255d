/*
 * Ties animation to the asset database: registers the asset types and the animator component, then
 * adds a build hook so that built objects get their controllers. The hook goes through
 * LoadAnimatorControllers, which loads each referenced controller and hands it to
 * Animator::SetController, where the layers start and the bones are bound.
 */
#include "engine/anim/anim_assets.h"

#include "engine/anim/animator.h"
#include "engine/anim/armature_asset.h"
#include "engine/anim/clip_asset.h"
#include "engine/anim/controller_asset.h"
#include "engine/assets/asset_database.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine::anim {

void RegisterAnimationAssets(assets::AssetDatabase& database) {
    database.RegisterType(MakeAnimationClipAssetType());
    database.RegisterType(MakeAnimatorControllerAssetType());
    database.RegisterType(MakeArmatureAssetType());
    database.components().Register<Animator>("Animator");
    // The lambda keeps a reference to the database, which must still exist whenever the hook runs.
    // A failed load is only logged here.
    database.AddBuildHook([&database](GameObject& top) {
        if (auto loaded = LoadAnimatorControllers(database, top); !loaded) {
            Log::Error("Animator controllers of '" + top.name() + "': " + loaded.error());
        }
    });
}

Result<void> LoadAnimatorControllers(assets::AssetDatabase& database, GameObject& root) {
    Result<void> outcome;
    for (Animator* animator : root.GetComponentsInChildren<Animator>(true)) {
        if (!animator->controller.isSet()) {
            continue;
        }
        auto loaded = database.Load(animator->controller);
        if (!loaded) {
            if (outcome) {
                outcome = Error{loaded.error()};
            }
            continue;
        }
        animator->SetController(std::move(loaded.value()));
    }
    return outcome;
}

}  // namespace engine::anim
