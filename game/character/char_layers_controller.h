#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/character/char_layer.h"
#include "game/character/char_layer_slot.h"
#include "game/core/e_char_move_state.h"
#include "game/core/e_element.h"

namespace game {

struct CharLayerPreset;

// Which material entries of a renderer take the skin's built body material.
struct CharLayerMaterialSetup {
    engine::assets::Link<engine::render::Renderer> renderer;
    std::vector<int> targetRenders;

    template <class V>
    void Reflect(V& v) {
        v("renderer", renderer);
        v("targetRenders", targetRenders);
    }
};

// Builds a skin's element layers from the elements' presets: objects copied into the skin's
// attachment points, their material, the patterns painted into the body material (one body
// material template per combination of layer kinds); then shows each layer by amount.
class CharLayersController : public engine::Component {
public:
    std::vector<engine::assets::Link<CharLayerSlot>> slotL01;
    std::vector<engine::assets::Link<CharLayerSlot>> slotL02;
    engine::assets::AssetRef<engine::render::Material> materialRef;
    engine::assets::AssetRef<engine::render::Material> lightMat;
    engine::assets::AssetRef<engine::render::Material> litMat;
    engine::assets::AssetRef<engine::render::Material> lightLightMat;
    engine::assets::AssetRef<engine::render::Material> litLightMat;
    engine::assets::AssetRef<engine::render::Material> litLitMat;
    std::vector<CharLayerMaterialSetup> materialSetups;
    engine::assets::Link<engine::GameObject> particlesSpaceRoot;
    // A design-time preview of two layers.
    bool isDebugMode = false;
    EElement layer01 = EElement::Fire;
    EElement layer02 = EElement::Stone;
    float amountLayer01 = 0;
    float amountLayer02 = 0;

    template <class V>
    void Reflect(V& v) {
        v("slotL01", slotL01);
        v("slotL02", slotL02);
        v("materialRef", materialRef);
        v("lightMat", lightMat);
        v("litMat", litMat);
        v("lightLightMat", lightLightMat);
        v("litLightMat", litLightMat);
        v("litLitMat", litLitMat);
        v("materialSetups", materialSetups);
        v("particlesSpaceRoot", particlesSpaceRoot);
        v("isDebugMode", isDebugMode);
        v("layer01", layer01);
        v("layer02", layer02);
        v("amountLayer01", amountLayer01);
        v("amountLayer02", amountLayer02);
    }

    // Only the first two elements count; without a preset for each of them no layer is built
    // and the amounts are only kept.
    void Initiate(const std::vector<EElement>& elements, const std::vector<float>& initialAmounts);
    // The same from presets at hand (the element library's lookup is skipped).
    void Initiate(const std::vector<std::shared_ptr<const CharLayerPreset>>& presets,
                  const std::vector<float>& initialAmounts);
    // A layer that was not built does nothing.
    void SetAmount(int layer, float value);
    // Base when there is no such layer.
    ECharMoveState GetMoveState(int layer) const;
    void DebugInitiate();
    void SetDebugAmount();

    bool IsInitiated() const { return _isInitiated; }
    const std::vector<CharLayer>& Layers() const { return _charLayers; }
    // The body material built for the layers; null before Initiate.
    const std::shared_ptr<engine::render::Material>& CharacterMaterial() const {
        return _characterMaterial;
    }

private:
    const std::vector<engine::assets::Link<CharLayerSlot>>& SkinSlots(int layer) const;
    const engine::assets::AssetRef<engine::render::Material>& BodyMaterialTemplate() const;
    void BuildLayer(const CharLayerPreset& preset, int layer);
    void BuildCharacterMaterial(const std::vector<std::shared_ptr<const CharLayerPreset>>& presets);

    std::vector<float> _amounts;
    std::shared_ptr<engine::render::Material> _characterMaterial;
    std::vector<CharLayer> _charLayers;
    bool _isInitiated = false;
};

}  // namespace game
