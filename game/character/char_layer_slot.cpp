#include "game/character/char_layer_slot.h"

#include "engine/anim/particle_system.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/instantiate.h"
#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "game/character/char_layer_preset.h"

namespace game {
namespace {

engine::GameObject& Copy(engine::World& world, const engine::assets::TemplateAsset& asset,
                         engine::Transform& parent, engine::assets::AssetDatabase* database) {
    return engine::assets::Instantiate(world, asset, &parent,
                                       database ? &database->buildHooks() : nullptr);
}

}  // namespace

void CharLayerSlot::CopyFrom(const CharLayerSlotSetup& setup,
                             engine::assets::AssetDatabase* database) {
    for (const auto& asset : setup.objectTemplates) {
        engine::GameObject& copy = Copy(world(), *asset, transform(), database);
        _objects.push_back({copy.handle(), copy.transform().localScale()});
        for (auto* renderer : copy.GetComponentsInChildren<engine::render::Renderer>(true)) {
            _renderers.emplace_back(renderer);
        }
        _isHasObjects = true;
    }
    for (const auto& asset : setup.vfxTemplates) {
        engine::GameObject& copy = Copy(world(), *asset, transform(), database);
        for (auto* system : copy.GetComponentsInChildren<engine::anim::ParticleSystem>(true)) {
            _particleControllers.emplace_back(system);
        }
    }
}

void CharLayerSlot::SetValue(float value) {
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

std::vector<engine::render::Renderer*> CharLayerSlot::Renderers() const {
    std::vector<engine::render::Renderer*> renderers;
    for (const auto& renderer : _renderers) {
        if (renderer) renderers.push_back(renderer.Get());
    }
    return renderers;
}

std::vector<engine::anim::ParticleSystem*> CharLayerSlot::ParticleControllers() const {
    std::vector<engine::anim::ParticleSystem*> systems;
    for (const auto& system : _particleControllers) {
        if (system) systems.push_back(system.Get());
    }
    return systems;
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
