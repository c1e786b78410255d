#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/core/component.h"
#include "engine/render/draw_item.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"

namespace engine::render {

// What draws an object: a list of materials (entry i draws submesh i), an enabled flag (the
// component's), and an optional property block laid over the materials.
//
// Shared materials are read-only: many renderers (and the asset database) hold them. The
// first call to material() or materials() gives this renderer a writable copy of each entry,
// which it draws with from then on; setting shared materials again drops the copies.
class Renderer : public Component {
public:
    // Design time: the material assets, made the shared materials by LoadRenderAssets.
    std::vector<assets::AssetRef<Material>> materialAssets;
    // Whether the sun's shadow pass draws this renderer (the road and the sky do not).
    bool castShadows = true;

    template <class V>
    void Reflect(V& v) {
        v("materials", materialAssets);
        v("castShadows", castShadows);
    }

    // What this renderer draws with: its own copies where it made them, else the shared ones.
    const std::vector<std::shared_ptr<const Material>>& sharedMaterials() const {
        return materials_;
    }
    void SetSharedMaterials(std::vector<std::shared_ptr<const Material>> materials);
    // Entry 0, or null.
    std::shared_ptr<const Material> sharedMaterial() const;
    // Replaces entry 0 (making it when the list is empty).
    void SetSharedMaterial(std::shared_ptr<const Material> material);

    // This renderer's own copies, one per entry (null where the entry is empty).
    const std::vector<std::shared_ptr<Material>>& materials();
    // This renderer's own copy of entry 0, or null when it has no material.
    Material* material();
    bool IsOwnMaterial(int index) const;

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    // Copies this renderer's block into block; empties it when there is none.
    void GetPropertyBlock(MaterialPropertyBlock& block) const;
    bool hasPropertyBlock() const { return block_.has_value(); }
    void ClearPropertyBlock() { block_.reset(); }

    // Adds what this renderer draws now; a renderer with nothing to draw adds nothing.
    virtual void CollectDraws(std::vector<DrawItem>& draws) const = 0;

protected:
    // The item for one submesh at one placement, or nothing without a material for it.
    void AddDraw(std::vector<DrawItem>& draws, const Mesh& mesh, int submesh, int materialIndex,
                 const Matrix4& localToWorld) const;
    // The item with the renderer's own fields (material, block, layer) and nothing placed yet;
    // null without a material at that index.
    DrawItem* AddItem(std::vector<DrawItem>& draws, int materialIndex) const;

private:
    std::vector<std::shared_ptr<const Material>> materials_;
    std::vector<std::shared_ptr<Material>> own_;  // same length; null until copied
    std::optional<MaterialPropertyBlock> block_;
};

}  // namespace engine::render
