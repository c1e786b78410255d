#include "engine/render/render_assets.h"

#include "engine/anim/particle_system.h"
#include "engine/assets/asset_database.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material_asset.h"
#include "engine/render/mesh_asset.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_renderer.h"

namespace engine::render {

void RegisterRenderAssets(assets::AssetDatabase& database) {
    database.RegisterType(MakeMeshAssetType());
    database.RegisterType(MakeMaterialAssetType());
    auto& components = database.components();
    components.Register<MeshFilter>("MeshFilter");
    components.Register<MeshRenderer>("MeshRenderer");
    components.Register<ParticleRenderer>("ParticleRenderer");
    components.Register<Camera>("Camera");
    components.Register<Light>("Light");
    components.Register<anim::ParticleSystem>("ParticleSystem");
}

Result<void> LoadRenderAssets(assets::AssetDatabase& database, GameObject& root) {
    Result<void> outcome;
    const auto note = [&](const std::string& error) {
        if (outcome) outcome = Error{error};
    };
    for (MeshFilter* filter : root.GetComponentsInChildren<MeshFilter>(true)) {
        if (!filter->mesh.IsSet()) continue;
        auto loaded = database.Load(filter->mesh);
        if (loaded) {
            filter->SetSharedMesh(std::move(loaded.value()));
        } else {
            note(loaded.error());
        }
    }
    for (Renderer* renderer : root.GetComponentsInChildren<Renderer>(true)) {
        if (renderer->materialAssets.empty()) continue;
        std::vector<std::shared_ptr<const Material>> materials;
        for (const auto& reference : renderer->materialAssets) {
            if (!reference.IsSet()) {
                materials.push_back(nullptr);
                continue;
            }
            auto loaded = database.Load(reference);
            if (!loaded) note(loaded.error());
            materials.push_back(loaded ? std::move(loaded.value()) : nullptr);
        }
        renderer->SetSharedMaterials(std::move(materials));
    }
    return outcome;
}

}  // namespace engine::render
