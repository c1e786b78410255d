/*
 * Connects the renderers to the asset database. Registration makes the types known and adds a
 * build hook, which runs LoadRenderAssets on the object it is handed. That function walks the
 * hierarchy once per kind of component: mesh filters get a deferred loader, while body parts,
 * models and materials are loaded at once. Failures are noted along the way rather than ending the
 * walk, so one broken reference does not keep other components from being served.
 */
#include "engine/render/render_assets.h"

#include <algorithm>

#include "engine/anim/particle_system.h"
#include "engine/assets/asset_database.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/asset_members.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material_asset.h"
#include "engine/render/mesh_asset.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_asset.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particle_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace engine::render {
namespace {

// Binds the written parts to bones found below the renderer's object (unless a root bone was
// set) and attaches them; the parts already attached are replaced.
Result<void> AttachWrittenParts(assets::AssetDatabase& database, SkinnedMeshRenderer& body) {
    // BindBones runs after this, so the search for bones has a starting point even when nobody
    // chose one.
    if (body.rootBone() == nullptr) body.SetRootBone(&body.transform());
    std::vector<std::string> bones;
    for (const auto& part : body.partAssets) {
        // Several parts may hang on one bone, so each name is collected once. Parts on "Hip",
        // "Head", "Hip" give the list "Hip", "Head".
        if (std::find(bones.begin(), bones.end(), part.bone) == bones.end()) {
            bones.push_back(part.bone);
        }
    }
    if (auto bound = body.BindBones(bones); !bound) return bound;
    // Reached only once the bones are bound, so a failed binding returns before the parts are
    // cleared. A mesh that fails to load below ends the loop with the earlier parts already
    // attached.
    body.ClearParts();
    for (const auto& part : body.partAssets) {
        auto mesh = database.Load(part.mesh);
        if (!mesh) return Error{mesh.error()};
        // The first loop collected every part's bone, so this search always finds one. The
        // position in the list is the bone index AttachPart receives, so it must be the same list
        // that went to BindBones: "Hip", "Head", "Hip" become 0, 1, 0.
        const auto bone = std::find(bones.begin(), bones.end(), part.bone) - bones.begin();
        body.AttachPart({.bone = static_cast<int>(bone),
                         .mesh = std::move(mesh.value()),
                         .offset = detail::Placement(part.position, part.rotation, part.scale),
                         .material = part.material});
    }
    return {};
}

}  // namespace

void RegisterRenderAssets(assets::AssetDatabase& database) {
    database.RegisterType(MakeMeshAssetType());
    database.RegisterType(MakeMaterialAssetType());
    database.RegisterType(MakeModelAssetType());
    database.RegisterType<RenderSettings>("RenderSettings");
    auto& components = database.components();
    components.Register<MeshFilter>("MeshFilter");
    components.Register<MeshRenderer>("MeshRenderer");
    components.Register<ParticleRenderer>("ParticleRenderer");
    components.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    components.Register<ModelRenderer>("ModelRenderer", {.required = {"model", "armature"}});
    components.Register<Camera>("Camera");
    components.Register<Light>("Light");
    components.Register<anim::ParticleSystem>("ParticleSystem");
    // The hook returns nothing to its caller, so a failure is reported in the log, with the name
    // of the top object to find it by.
    database.AddBuildHook([&database](GameObject& top) {
        if (auto loaded = LoadRenderAssets(database, top); !loaded) {
            Log::Error("Render assets of '" + top.name() + "': " + loaded.error());
        }
    });
}

Result<void> LoadRenderAssets(assets::AssetDatabase& database, GameObject& root) {
    Result<void> outcome;
    const auto note = [&](const std::string& error) {
        // Keeps the first error only; later ones are dropped, so fixing one reference may bring
        // the next to light.
        if (outcome) outcome = Error{error};
    };
    for (MeshFilter* filter : root.GetComponentsInChildren<MeshFilter>(true)) {
        if (!filter->mesh.isSet()) continue;
        // Only the loader is stored here, so a mesh that cannot be loaded does not show up in this
        // function's outcome. The lambda outlives this call and therefore captures the database,
        // not a local.
        filter->ReadMeshWhenAsked(
            [&database](const assets::AssetRef<Mesh>& mesh) { return database.Load(mesh); });
    }
    for (SkinnedMeshRenderer* body : root.GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
        if (body->partAssets.empty()) continue;
        if (auto attached = AttachWrittenParts(database, *body); !attached) {
            note("SkinnedMeshRenderer on '" + body->gameObject().name() + "': " + attached.error());
        }
    }
    for (ModelRenderer* figure : root.GetComponentsInChildren<ModelRenderer>(true)) {
        if (!figure->model.isSet()) continue;
        auto model = database.Load(figure->model);
        auto rig = database.Load(figure->armature);
        if (!model || !rig) {
            // When both loads failed, the model's error is the one noted. The figure is skipped,
            // since SetModel needs the model and the armature together.
            note("ModelRenderer on '" + figure->gameObject().name() +
                 "': " + (model ? rig.error() : model.error()));
            continue;
        }
        figure->SetModel(std::move(model.value()), std::move(rig.value()));
    }
    // Asking for the base class covers the mesh, skinned, model and other renderers in one pass.
    for (Renderer* renderer : root.GetComponentsInChildren<Renderer>(true)) {
        // A renderer without written references keeps the materials it already has.
        if (renderer->materialAssets.empty()) continue;
        std::vector<std::shared_ptr<const Material>> materials;
        for (const auto& reference : renderer->materialAssets) {
            if (!reference.isSet()) {
                // The null holds the slot, because entry i belongs to submesh i; leaving it out
                // would shift every later material to the wrong submesh. Renderer::AddItem makes
                // no item for a null entry.
                materials.push_back(nullptr);
                continue;
            }
            auto loaded = database.Load(reference);
            if (!loaded) note(loaded.error());
            // A failed load also leaves a null slot, so the other submeshes keep their own
            // materials.
            materials.push_back(loaded ? std::move(loaded.value()) : nullptr);
        }
        renderer->SetSharedMaterials(std::move(materials));
    }
    return outcome;
}

}  // namespace engine::render
