#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/draw_item.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"

namespace engine::render {

// What draws an object: a list of materials (entry i draws submesh i), an enabled flag (the
// component's), and an optional property block laid over the materials.
//
// Materials start shared. The first call to material() or materials() swaps each shared
// entry for a copy of its own, which this renderer alone changes from then on; setting shared
// materials again drops the copies.
class Renderer : public Component {
public:
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // Entry 0, or null.
    std::shared_ptr<Material> sharedMaterial() const;
    // Replaces entry 0 (making it when the list is empty).
    void SetSharedMaterial(std::shared_ptr<Material> material);

    const std::vector<std::shared_ptr<Material>>& materials();
    // This renderer's own copy of entry 0, or null when it has no material.
    Material* material();
    bool IsOwnMaterial(int index) const;

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    // Copies this renderer's block into block; empties it when there is none.
    void GetPropertyBlock(MaterialPropertyBlock& block) const;
    bool HasPropertyBlock() const { return block_.has_value(); }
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
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> own_;
    std::optional<MaterialPropertyBlock> block_;
};

}  // namespace engine::render
