/*
 * Fills an attachment point with copies of an element's templates and scales the copied objects by
 * a value. CopyFrom records handles to the copies, their renderers and their effect controllers;
 * SetValue then acts on the objects alone, while the controllers are handed out for someone else
 * to drive. Handles are checked at each use, so copies destroyed elsewhere are passed over.
 */
#include "game/character/char_layer_slot.h"

#include "engine/assets/asset_database.h"
#include "engine/assets/instantiate.h"
#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "game/character/amount_driven.h"
#include "game/elements/char_layer_preset.h"

namespace game {
namespace {

engine::GameObject& Copy(engine::World& world, const engine::assets::TemplateAsset& asset,
                         engine::Transform& parent, engine::assets::AssetDatabase* database) {
    // Without a database the copy is made with no build hooks.
    return engine::assets::Instantiate(world, asset, &parent,
                                       database ? &database->buildHooks() : nullptr);
}

}  // namespace

void CharLayerSlot::CopyFrom(const CharLayerSlotSetup& setup,
                             engine::assets::AssetDatabase* database) {
    // Copies are added to those already held, so a second call extends the slot instead of
    // replacing its content.
    for (const auto& asset : setup.objectTemplates) {
        engine::GameObject& copy = Copy(world(), *asset, transform(), database);
        // The template's own scale has to be noted now, because SetValue overwrites the local
        // scale and could not recover it after a 0.
        _objects.push_back({copy.handle(), copy.transform().localScale()});
        for (auto* renderer : copy.GetComponentsInChildren<engine::render::Renderer>(true)) {
            _renderers.emplace_back(renderer);
        }
        // Set inside the loop, so a setup with effects alone leaves the slot counted as having no
        // objects.
        _isHasObjects = true;
    }
    for (const auto& asset : setup.vfxTemplates) {
        engine::GameObject& copy = Copy(world(), *asset, transform(), database);
        // An effect is driven through its root; what lies below answers to the root.
        for (auto* controller : copy.GetComponents<AmountDriven>()) {
            _particleControllers.emplace_back(controller);
        }
    }
}

void CharLayerSlot::SetValue(float value) {
    // The comparison is approximate so that a tiny rest from float arithmetic switches the object
    // off instead of leaving a speck. A value of 0.5 shows an object whose own scale is 2 at scale
    // 1.
    const bool isActive = !engine::math::Approximately(value, 0.0f);
    _isActive = isActive;
    for (const LayerObject& layerObject : _objects) {
        engine::GameObject* object = layerObject.object.Get();
        if (!object) continue;
        object->SetActive(isActive);
        object->transform().SetLocalScale(isActive ? layerObject.initialScale * value
                                                   : engine::Vector3(0.0f));
    }
}

// The result holds plain pointers to what is alive now. They don't notice a later destruction, so
// use them at once and ask again next time.
std::vector<engine::render::Renderer*> CharLayerSlot::Renderers() const {
    std::vector<engine::render::Renderer*> renderers;
    for (const auto& renderer : _renderers) {
        if (renderer) renderers.push_back(renderer.Get());
    }
    return renderers;
}

std::vector<AmountDriven*> CharLayerSlot::ParticleControllers() const {
    std::vector<AmountDriven*> controllers;
    for (const auto& controller : _particleControllers) {
        if (controller) controllers.push_back(controller.Get());
    }
    return controllers;
}

std::vector<engine::Transform*> CharLayerSlot::LayerObjects() const {
    std::vector<engine::Transform*> objects;
    for (const LayerObject& layerObject : _objects) {
        if (engine::GameObject* object = layerObject.object.Get()) {
            objects.push_back(&object->transform());
        }
    }
    return objects;
}

}  // namespace game
