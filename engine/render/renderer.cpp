/*
 * Keeps a renderer's materials and turns them into draw items. Two lists run in parallel:
 * materials_ is what gets drawn, own_ marks the entries that are private copies. Every method that
 * changes one list keeps the other at the same length, because materials() indexes both with one
 * counter.
 */
#include "engine/render/renderer.h"

#include "engine/core/game_object.h"

namespace engine::render {

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<const Material>> materials) {
    materials_ = std::move(materials);
    // Drops the earlier private copies and matches the new length.
    own_.assign(materials_.size(), nullptr);
}

std::shared_ptr<const Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<const Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        own_.push_back(nullptr);
        return;
    }
    materials_.front() = std::move(material);
    own_.front() = nullptr;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        // Copied entries are skipped, so repeated calls return the same copies and keep the edits
        // made to them.
        if (own_[i] != nullptr || materials_[i] == nullptr) continue;
        own_[i] = materials_[i]->Instantiate();
        // Drawing reads materials_ alone, so the copy must go there too for edits to be seen.
        materials_[i] = own_[i];
    }
    return own_;
}

Material* Renderer::material() {
    const auto& own = materials();
    return own.empty() ? nullptr : own.front().get();
}

bool Renderer::IsOwnMaterial(int index) const {
    return index >= 0 && index < static_cast<int>(own_.size()) &&
           own_[static_cast<std::size_t>(index)] != nullptr;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const {
    // Cleared first, so values left in the caller's block do not mix with this renderer's.
    block.Clear();
    if (block_) block.SetAll(*block_);
}

void Renderer::AddDraw(std::vector<DrawItem>& draws, const Mesh& mesh, int submesh,
                       int materialIndex, const Matrix4& localToWorld) const {
    DrawItem* item = AddItem(draws, materialIndex);
    if (item == nullptr) return;
    item->mesh = &mesh;
    item->submesh = submesh;
    item->localToWorld = localToWorld;
    // These are the bounds of the whole mesh, so its submeshes are culled alike.
    item->worldBounds = mesh.bounds.Transformed(localToWorld);
}

DrawItem* Renderer::AddItem(std::vector<DrawItem>& draws, int materialIndex) const {
    if (materialIndex < 0 || materialIndex >= static_cast<int>(materials_.size())) return nullptr;
    const Material* material = materials_[static_cast<std::size_t>(materialIndex)].get();
    if (material == nullptr) return nullptr;
    DrawItem& item = draws.emplace_back();
    item.renderer = this;
    item.material = material;
    // Points into this renderer's optional, so the item must not be used after ClearPropertyBlock.
    item.block = block_ ? &*block_ : nullptr;
    item.layer = gameObject().layer();
    // The address is good only until draws grows again, so fill the item in before adding another.
    return &item;
}

}  // namespace engine::render
