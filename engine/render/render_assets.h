#pragma once

#include "engine/core/result.h"

namespace engine {
class GameObject;
}
namespace engine::assets {
class AssetDatabase;
}

namespace engine::render {

// Registers the asset types "Mesh" (mesh_asset.h), "Material" (material_asset.h), "Model"
// (model_asset.h) and
// "RenderSettings" (an atmosphere preset, every field optional), and the
// components "MeshFilter" (field "mesh"), "MeshRenderer" and "ParticleRenderer" (field
// "materials", a list of material references), "SkinnedMeshRenderer" (also "parts", see
// SkinnedMeshRenderer::BodyPartData), "Camera", "Light" and "ParticleSystem".
void RegisterRenderAssets(assets::AssetDatabase& database);

// Gives every mesh filter and renderer at or below root (active or not) the mesh and materials
// its design-time references name, and attaches written body parts to the bones of their
// names. Run once objects (and bones) were built from a template or scene;
// unset references leave the component as it is. The first load failure is returned, after
// the other components were served. A mesh filter's mesh is read from the database when it is
// first asked for (MeshFilter::sharedMesh), so the database must outlive the drawing.
Result<void> LoadRenderAssets(assets::AssetDatabase& database, GameObject& root);

}  // namespace engine::render
